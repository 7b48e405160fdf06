// One clip streaming through an OpenAL source. It decodes less than a second ahead, so a long tune
// costs a frame no more than a click does, and a loop has no seam.
#pragma once

#include <array>
#include <vector>

#include "engine/audio/audio_device.h"
#include "host/desktop/ogg_stream.h"

class OpenAlVoice : public Voice {
 public:
  // Starts at once, on the current context. Throws a DataError for a broken recording.
  OpenAlVoice(const Playback& playback, std::string recording);
  ~OpenAlVoice() override;

  void SetVolume(float volume) override;
  void SetPitch(float pitch) override;
  void Stop() override;

  // Decodes a little more, if there is room for it.
  void Feed();
  bool HasEnded() const;

 private:
  // Enough to play on through a frame that takes most of a second.
  static constexpr int kBufferCount = 10;

  int SourceValue(int property) const;
  void ReclaimPlayedBuffers();
  void QueueBuffer();

  OggStream m_stream;
  bool m_loop;
  bool m_isAllQueued = false;
  unsigned m_source = 0;
  std::array<unsigned, kBufferCount> m_buffers{};
  std::vector<unsigned> m_freeBuffers;
};
