// Where sound comes out. A device only follows the audio sources and is never asked what is
// playing, so a run is the same with any device. This base class is the silent one.
#pragma once

#include "engine/base/handle.h"
#include "engine/base/signal.h"

struct AudioClip;

struct Playback {
  const AudioClip* clip = nullptr;
  bool loop = false;
  // Linear, from 0 to 1.
  float volume = 1;
  // A factor on the speed.
  float pitch = 1;
  // Seconds into the clip.
  double position = 0;
};

// One clip sounding. It belongs to the device, which frees it when it has ended or was stopped.
class Voice : public Tracked {
 public:
  virtual ~Voice() = default;

  virtual void SetVolume(float volume) = 0;
  virtual void SetPitch(float pitch) = 0;
  virtual void Stop() = 0;
};

class AudioDevice {
 public:
  virtual ~AudioDevice() = default;

  // Null when nothing will be heard.
  virtual Handle<Voice> Play(const Playback&) { return nullptr; }

  // Stops every audio source and opens the output anew, asking it to mix so many samples at a time.
  void Reset(int bufferSamples) {
    ++m_resetCount;
    Reopen(bufferSamples);
  }
  int ResetCount() const { return m_resetCount; }

  // Raised between ticks, with true when the sound now goes to another output.
  Signal<bool> configurationChanged;

 private:
  virtual void Reopen(int /*bufferSamples*/) {}

  int m_resetCount = 0;
};
