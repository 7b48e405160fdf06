/*
 * Moves a recording from the decoder to an OpenAL source through a fixed set of buffers that go
 * round. Feed takes back the played ones, fills a few of them and queues them again, so it must be
 * called often enough that the queue does not run dry. The voice has ended once the last samples
 * are queued and every buffer has been taken back.
 */
#include "host/desktop/openal_voice.h"

#include <AL/al.h>

#include "engine/audio/audio_clip.h"

namespace {

// At 44100 samples a second a buffer lasts about 93 ms, and all ten about 0.93 s.
constexpr size_t kSamplesPerBuffer = 4096;
// Bounds the decoding of one call, while two buffers, some 186 ms of sound, still outrun the
// playing at usual frame rates.
constexpr int kBuffersPerFeed = 2;

}  // namespace

OpenAlVoice::OpenAlVoice(const Playback& playback, std::string recording)
    : m_stream(std::move(recording), playback.clip->Path()), m_loop(playback.loop) {
  // The stream is opened before this, so a broken recording throws while there is nothing of
  // OpenAL's to free.
  alGenSources(1, &m_source);
  alGenBuffers(kBufferCount, m_buffers.data());
  m_freeBuffers.assign(m_buffers.begin(), m_buffers.end());

  SetVolume(playback.volume);
  SetPitch(playback.pitch);
  if (playback.position > 0) m_stream.Seek(playback.position);
  Feed();
}

OpenAlVoice::~OpenAlVoice() {
  // The source goes first, since a buffer that is still queued on one cannot be deleted.
  alDeleteSources(1, &m_source);
  alDeleteBuffers(kBufferCount, m_buffers.data());
}

void OpenAlVoice::SetVolume(float volume) {
  alSourcef(m_source, AL_GAIN, volume);
}

void OpenAlVoice::SetPitch(float pitch) {
  alSourcef(m_source, AL_PITCH, pitch);
}

void OpenAlVoice::Stop() {
  // Stopping marks every queued buffer as played, so all of them can be reclaimed. With the flag
  // set as well, HasEnded is true at once and Feed adds nothing more.
  alSourceStop(m_source);
  ReclaimPlayedBuffers();
  m_isAllQueued = true;
}

void OpenAlVoice::Feed() {
  // Asked first: a source that has run dry would play again whatever is not reclaimed.
  const bool isIdle = SourceValue(AL_SOURCE_STATE) != AL_PLAYING;
  ReclaimPlayedBuffers();
  for (int i = 0; i < kBuffersPerFeed && !m_isAllQueued && !m_freeBuffers.empty(); ++i) {
    QueueBuffer();
  }
  // Starts a new voice, and also one whose queue ran dry in a long frame.
  if (isIdle && SourceValue(AL_BUFFERS_QUEUED) > 0) alSourcePlay(m_source);
}

bool OpenAlVoice::HasEnded() const {
  return m_isAllQueued && SourceValue(AL_BUFFERS_QUEUED) == 0;
}

int OpenAlVoice::SourceValue(int property) const {
  ALint value = 0;
  alGetSourcei(m_source, property, &value);
  return value;
}

void OpenAlVoice::ReclaimPlayedBuffers() {
  for (int count = SourceValue(AL_BUFFERS_PROCESSED); count > 0; --count) {
    // The new element is a place for OpenAL to write the name of the buffer that it releases.
    alSourceUnqueueBuffers(m_source, 1, &m_freeBuffers.emplace_back());
  }
}

// Always as stereo: OpenAL would place a mono sound in space, and make it quieter.
void OpenAlVoice::QueueBuffer() {
  std::array<StereoSample, kSamplesPerBuffer> samples;
  size_t filled = m_stream.Read(samples);
  // A short loop may go round several times in one buffer: 1000 samples are read four times whole,
  // then 96 more, and the next buffer goes on from there.
  while (m_loop && filled < samples.size()) {
    m_stream.Seek(0);
    const size_t count = m_stream.Read(std::span(samples).subspan(filled));
    // An empty recording would otherwise loop here for ever.
    if (count == 0) break;
    filled += count;
  }
  m_isAllQueued = filled < samples.size();
  // A clip of exactly 4096 samples fills its first buffer, and only the next call finds the end,
  // with nothing to queue.
  if (filled == 0) return;

  const ALuint buffer = m_freeBuffers.back();
  m_freeBuffers.pop_back();
  alBufferData(buffer, AL_FORMAT_STEREO16, samples.data(),
               static_cast<ALsizei>(filled * sizeof(StereoSample)), m_stream.SamplesPerSecond());
  alSourceQueueBuffers(m_source, 1, &buffer);
}
