/*
 * Works out playback from the tick counter: the stored position belongs to m_tick, and the present
 * one adds the time since, scaled by the pitch. The setters for loop, volume, pitch and position
 * first call CatchUp, which moves both up to now, so that a change doesn't alter the time already
 * played. The device's voice is only told what to do.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_clip.h"
#include "engine/engine.h"
#include "engine/host.h"
#include "engine/io/resources.h"
#include "engine/scene/clock.h"

namespace {

constexpr float kMinPitch = 0.25f;
constexpr float kMaxPitch = 4;

AudioDevice& Device() {
  return TheEngine().GetHost().Audio();
}

}  // namespace

void AudioSource::Play() {
  // Stop rewinds, so playing again starts over, while a position set on a stopped source is kept.
  if (m_wasPlaying) Stop();
  if (!Clip() || !IsLive()) return;

  m_wasPlaying = true;
  m_tick = Clock::Tick();
  m_resetCount = Device().ResetCount();
  RestartVoice();
}

void AudioSource::Stop() {
  // The device runs a little behind the game: a clip that is over here may ring out there.
  if (m_voice && IsPlaying()) m_voice->Stop();
  m_voice = nullptr;
  m_wasPlaying = false;
  m_playback.position = 0;
}

bool AudioSource::IsPlaying() const {
  // A device reset since Play makes the counts differ, which ends playback here too.
  return m_wasPlaying && m_resetCount == Device().ResetCount() &&
         (IsLooping() || static_cast<float>(UnwrappedPosition()) < Clip()->length);
}

void AudioSource::SetClip(const AudioClip* clip) {
  Stop();
  m_playback.clip = clip;
}

void AudioSource::SetLoop(bool loop) {
  CatchUp();
  // A Voice has no way to change its looping, so it takes a new one.
  if (std::exchange(m_playback.loop, loop) != loop && m_wasPlaying) RestartVoice();
}

void AudioSource::SetVolume(float volume) {
  CatchUp();
  m_playback.volume = std::clamp(volume, 0.f, 1.f);
  if (m_voice) m_voice->SetVolume(Volume());
}

void AudioSource::SetPitch(float pitch) {
  CatchUp();
  m_playback.pitch = std::clamp(pitch, kMinPitch, kMaxPitch);
  if (m_voice) m_voice->SetPitch(Pitch());
}

float AudioSource::Position() const {
  if (IsPlaying()) return static_cast<float>(std::fmod(UnwrappedPosition(), Clip()->length));
  // A clip that has ended without a Stop reads 0, the position Stop would leave.
  return m_wasPlaying ? 0 : static_cast<float>(m_playback.position);
}

void AudioSource::SetPosition(float seconds) {
  CatchUp();
  m_playback.position = std::clamp(seconds, 0.f, Clip() ? Clip()->length : 0);
  if (m_wasPlaying) RestartVoice();
}

void AudioSource::Describe(Fields& field) {
  field("clip", m_playback.clip);
  field("loop", m_playback.loop);
  field("volume", m_playback.volume);
  field("pitch", m_playback.pitch);
  field.Require(Volume() >= 0 && Volume() <= 1, "volume must be between 0 and 1");
  field.Require(Pitch() >= kMinPitch && Pitch() <= kMaxPitch, "pitch must be between 0.25 and 4");
}

double AudioSource::UnwrappedPosition() const {
  const double seconds = static_cast<double>(Clock::Tick() - m_tick) / Clock::kTicksPerSecond;
  // From 1 second, 2 seconds at pitch 1.5 give 4, even if a looping clip is only 3 long; callers
  // wrap it to 1.
  return m_playback.position + seconds * Pitch();
}

void AudioSource::CatchUp() {
  if (IsPlaying()) {
    m_playback.position = std::fmod(UnwrappedPosition(), Clip()->length);
    m_tick = Clock::Tick();
  } else if (m_wasPlaying) {
    // The clip ended or was cut off earlier, so the state is cleared before the change is made.
    Stop();
  }
}

void AudioSource::RestartVoice() {
  if (m_voice) m_voice->Stop();
  m_voice = Device().Play(m_playback);
}
