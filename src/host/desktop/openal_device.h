// Sound through OpenAL. Without a sound card it is silent, and says nothing about it. There is one
// at a time.
#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/audio/audio_device.h"
#include "host/desktop/ogg_stream.h"

class OpenAlVoice;
class Resources;

class OpenAlDevice : public AudioDevice {
 public:
  // A loopback output needs no sound card, moves on only as far as Render asks, and has no
  // limiter, so that a mix too loud for full scale clips.
  enum class Output { Speakers, Loopback };

  static constexpr int kSamplesPerSecond = 44100;

  OpenAlDevice(Resources& resources, Output output);
  ~OpenAlDevice() override;

  // A recording that is missing or broken is logged, and the game goes on without it.
  Handle<Voice> Play(const Playback& playback) override;

  // Once a frame, between ticks: feeds the voices, and replaces an output that was unplugged.
  void Update();
  void SetPaused(bool paused);

  // The next stretch of a loopback output's mix.
  void Render(std::span<StereoSample> mix);

 private:
  class Connection;

  void Reopen(int bufferSamples) override;

  Resources& m_resources;
  Output m_output;
  // Null when there is no sound card.
  std::unique_ptr<Connection> m_connection;
  std::vector<std::unique_ptr<OpenAlVoice>> m_voices;
  int m_updatesSinceCheck = 0;
};
