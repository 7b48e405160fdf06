/*
 * Plays clips by name through a pool of child audio sources. A name leads to a cached Sound, which
 * takes an idle source and keeps a handle to it; the source may later pass to another clip, so the
 * handle counts only while the clips still match. Tunes take the same path, with one sequence,
 * m_bgmChange, putting fade-out, stop, start and fade-in in order. OnLateUpdate switches off
 * finished sources and notes the tune's position, from which it resumes after an audio
 * configuration change.
 */
#include "game/core/sound_manager.h"

#include <algorithm>
#include <ranges>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/host.h"
#include "engine/io/resources.h"
#include "engine/scene/clock.h"
#include "game/util/debug.h"

namespace {

constexpr int kMaxSound = 30;
constexpr int kBufferSamples = 512;
// Between one tune's end and the next one's start, and again before that fades in.
constexpr float kBreathTime = 0.01f;

void LogUnknownClip(std::string message, std::string_view name) {
  Util::Debug::LogError(message.append(name));
}

// The fade belongs to the source, and ends when that is taken for another sound.
void AddTail(AudioSource& source, float time, float volume) {
  const float seconds = source.Clip()->length - time;
  // A time at or past the clip's end leaves no tail, and the effect plays out unchanged. For a 10
  // second clip and a time of 4, the tail would last 6 seconds.
  if (seconds <= 0) return;
  tween::Sequence(source).InsertCallback(time, [&source, volume, seconds] {
    tween::Value(source, source.Volume() * volume, 0, seconds, [&source](float level) {
      source.SetVolume(level);
    }).OnComplete([&source] { source.Stop(); });
  });
}

}  // namespace

void SoundManager::PlayEffect(std::string_view clip, bool loop, float time, float volume,
                              float pitch) {
  if (!isEffect) return;
  Sound* sound = FindSound(clip);
  if (!sound) return LogUnknownClip("PlayEffect not clip", clip);
  // SoundPlay stamps the time even when it finds no source, so a dropped clip is not tried again
  // within the same tick either.
  if (sound->m_playStartTime == Clock::Now()) return;

  if (volume <= 0) volume = m_EffectVolume;
  AudioSource* source = SoundPlay(*sound, loop, volume, pitch);
  if (source && time > 0) AddTail(*source, time, volume);
}

void SoundManager::StopEffect(std::string_view clipName) {
  Sound* sound = FindSound(clipName);
  if (!sound) return LogUnknownClip("StopEffect not clip", clipName);
  SoundStop(*sound);
}

void SoundManager::PlayBGM(std::string_view clip, bool loop, bool useFade, float volume) {
  if (!isBGM) return;
  Sound* next = FindSound(clip);
  // Compared with the tune asked for, not the one heard: while A fades out in favour of B, asking
  // for B changes nothing, but asking for A starts a new change.
  if (next && next == m_wantedBGM) return;

  // This has to come before m_wantedBGM is set, because it clears it. It also leaves a new
  // m_bgmChange for the steps below to join. An unknown name therefore still ends the present
  // tune.
  StopBGM(useFade);
  if (!next) return LogUnknownClip("PlayBGM not clip", clip);
  m_wantedBGM = next;
  if (volume <= 0) volume = m_BGMVolume;
  if (!useFade) return StartBGM(*next, loop, volume);

  // The start waits behind the old tune's fade-out and EndBGM, which StopBGM has already queued if
  // a tune was heard. It begins at volume 0, so the fade-in has no jump.
  m_bgmChange.AppendInterval(kBreathTime)
      .AppendCallback([this, next, loop] { StartBGM(*next, loop, 0); })
      .AppendInterval(kBreathTime)
      .Append(FadeBGM(0, volume, kFadeTime));
}

void SoundManager::StopBGM(bool useFade, float fadetime) {
  m_wantedBGM = nullptr;
  // A start queued by an earlier PlayBGM must not run after this stop.
  m_bgmChange.Kill();
  m_bgmChange = tween::Sequence(*this);
  if (!useFade || !BGMSource()) return EndBGM();
  m_bgmChange.Append(FadeBGM(BGMSource()->Volume(), 0, fadetime)).AppendCallback([this] {
    EndBGM();
  });
}

void SoundManager::SetSwitches(bool music, bool effects) {
  isBGM = music;
  isEffect = effects;
  if (!isBGM) StopBGM(/*useFade=*/false);
}

void SoundManager::Describe(Fields& field) {
  field("m_attenuate", m_attenuate);
  field("m_EffectVolume", m_EffectVolume);
  field("m_BGMVolume", m_BGMVolume);
}

AudioSource* SoundManager::Sound::Source() const {
  return m_playAudio && m_playAudio->Clip() == m_clip ? &*m_playAudio : nullptr;
}

void SoundManager::OnCreate() {
  for (int i = 0; i < kMaxSound; ++i) AddSource("AuidoSource" + std::to_string(i));
  TheEngine().GetHost().Audio().configurationChanged.Connect(
      *this, [this](bool hasDeviceChanged) { OnAudioConfigurationChanged(hasDeviceChanged); });
}

void SoundManager::OnLateUpdate() {
  std::erase_if(m_useAudioSoure, [](AudioSource* source) {
    if (source->IsPlaying()) return false;
    source->Object().SetActive(false);
    return true;
  });
  const AudioSource* music = BGMSource();
  // Noted only while the tune plays, so a source halted by a configuration change leaves its last
  // position to resume from.
  if (music && music->IsPlaying()) m_bgmTime = music->Position();
}

void SoundManager::OnAudioConfigurationChanged(bool hasDeviceChanged) {
  if (hasDeviceChanged) TheEngine().GetHost().Audio().Reset(kBufferSamples);
  AudioSource* music = BGMSource();
  if (!isBGM || !music || music->IsPlaying()) return;
  music->SetPosition(m_bgmTime);
  music->Play();
}

SoundManager::Sound* SoundManager::FindSound(std::string_view name) {
  auto entry = m_soundData.find(name);
  if (entry == m_soundData.end()) {
    // An unknown name is stored too, with a null clip, so its resource is looked up only once. Map
    // entries stay in place as others are added, which keeps m_curBGM and m_wantedBGM valid.
    entry = m_soundData.emplace(name, Sound()).first;
    entry->second.m_clip = TheEngine().GetResources().Find<AudioClip>(entry->first);
  }
  return entry->second.m_clip ? &entry->second : nullptr;
}

AudioSource* SoundManager::SoundPlay(Sound& sound, bool loop, float volume, float pitch) {
  // A looping sound gets an extra source when all are busy; one that plays once is dropped.
  AudioSource* source = TakeSource(/*mayGrow=*/loop);
  sound.m_playStartTime = Clock::Now();
  sound.m_playAudio = source;
  if (!source) {
    Util::Debug::LogWarning("AudioSource Max: " + sound.m_clip->name);
    return nullptr;
  }
  source->SetClip(sound.m_clip);
  source->SetLoop(loop);
  source->SetVolume(volume);
  source->SetPitch(pitch);
  source->Play();
  // The new source joins the list only afterwards, so it keeps its full volume while the older
  // copies are lowered.
  TurnDownCopies(*sound.m_clip, volume);
  m_useAudioSoure.push_back(source);
  return source;
}

void SoundManager::SoundStop(Sound& sound) {
  // Source() is null once the source has passed to another clip, so stopping an old sound leaves
  // the newer one alone.
  if (AudioSource* source = sound.Source()) source->SetClip(nullptr);
  sound.m_playAudio = nullptr;
}

AudioSource& SoundManager::AddSource(std::string name) {
  SceneObject& object = Object().AddChild(std::move(name));
  object.SetActive(false);
  return *m_audioSoure.emplace_back(&object.AddComponent<AudioSource>());
}

AudioSource* SoundManager::TakeSource(bool mayGrow) {
  const auto idle = std::ranges::find_if_not(m_audioSoure, &AudioSource::IsPlaying);
  if (idle == m_audioSoure.end() && !mayGrow) return nullptr;
  AudioSource& source = idle == m_audioSoure.end() ? AddSource("MaxSoundOver") : **idle;

  // Its last sound may have ended in this very tick.
  std::erase(m_useAudioSoure, &source);
  // A tail left by AddTail would otherwise go on changing the new sound's volume and then stop it.
  tween::Kill(source);
  source.Object().SetActive(true);
  return &source;
}

void SoundManager::TurnDownCopies(const AudioClip& clip, float volume) {
  // Goes from newest to oldest, starting from the new copy's volume: at volume 1 and a factor of
  // 0.7, the older copies get 0.7, 0.49, 0.343 and so on.
  for (AudioSource* source : m_useAudioSoure | std::views::reverse) {
    if (source->Clip() != &clip) continue;
    volume *= m_attenuate;
    source->SetVolume(volume);
  }
}

Tween SoundManager::FadeBGM(float from, float to, float seconds) {
  return tween::Value(*this, from, to, seconds, [this](float level) {
    // Looked up at each step, since the source can be lost to another clip during the fade.
    if (AudioSource* source = BGMSource()) source->SetVolume(level);
  });
}

void SoundManager::StartBGM(Sound& sound, bool loop, float volume) {
  SoundPlay(sound, loop, volume, 1);
  m_curBGM = &sound;
  m_bgmTime = 0;
}

void SoundManager::EndBGM() {
  if (m_curBGM) SoundStop(*m_curBGM);
  m_curBGM = nullptr;
}

void PlayEffectSound::Describe(Fields& field) {
  field("m_Clip", m_Clip);
}
