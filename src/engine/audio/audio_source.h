// Plays one clip at a time. Whether it is playing, and where, follows from game time alone and
// costs nothing per tick. It plays only while it is live: switching its object off stops it.
#pragma once

#include "engine/audio/audio_device.h"
#include "engine/scene/component.h"

class AudioSource : public Component {
 public:
  // From the position that was set since it last stopped, or else from the start.
  void Play();
  // Also rewinds.
  void Stop();
  bool IsPlaying() const;

  const AudioClip* Clip() const { return m_playback.clip; }
  // Stops what was playing. Null is no clip.
  void SetClip(const AudioClip* clip);

  bool IsLooping() const { return m_playback.loop; }
  void SetLoop(bool loop);

  float Volume() const { return m_playback.volume; }
  // Linear, and kept between 0 and 1.
  void SetVolume(float volume);

  float Pitch() const { return m_playback.pitch; }
  // A factor on the speed, kept within two octaves of 1.
  void SetPitch(float pitch);

  // Seconds into the clip.
  float Position() const;
  void SetPosition(float seconds);

  // "clip", "loop", "volume" and "pitch".
  void Describe(Fields& field) override;

 private:
  void OnDisable() override { Stop(); }

  double UnwrappedPosition() const;
  // Brings the stored state up to the present tick. Every change begins with it.
  void CatchUp();
  void RestartVoice();

  // Its position is that of m_tick.
  Playback m_playback;
  int64_t m_tick = 0;
  // The clip may have ended since m_tick, or a reset may have cut it off.
  bool m_wasPlaying = false;
  int m_resetCount = 0;
  Handle<Voice> m_voice;
};
