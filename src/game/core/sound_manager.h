// Plays every sound of the game by its clip's name: any number of effects, and one tune at a time.
// A busy board stays listenable, because a clip starts at most once a tick, its older copies are
// turned down, and an effect that finds every source busy is dropped. Unknown names are silent.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/tween/tween.h"
#include "game/util/singleton.h"

class AudioSource;
struct AudioClip;

class SoundManager : public Singleton<SoundManager> {
 public:
  static constexpr float kFadeTime = 0.5f;

  // A `time` above 0 fades the effect out, from that many seconds in to the clip's end. A volume of
  // 0 is the usual one.
  void PlayEffect(std::string_view clip, bool loop = false, float time = 0, float volume = 0,
                  float pitch = 1);
  // Stops the clip's newest copy.
  void StopEffect(std::string_view clipName);

  // The old tune fades out before the new one fades in. Asking for the tune that is on changes
  // nothing. Of these two operations, the latest call always wins.
  void PlayBGM(std::string_view clip, bool loop = true, bool useFade = true, float volume = 0);
  void StopBGM(bool useFade = true, float fadetime = kFadeTime);
  // A tune was asked for, and not stopped since.
  bool isBGMPlaying() const { return m_wantedBGM != nullptr; }

  // Sets both switches, and ends the tune when music is off.
  void SetSwitches(bool music, bool effects);

  void Describe(Fields& field) override;

  // While a switch is off, nothing of its kind starts.
  bool isBGM = true;
  bool isEffect = true;

 private:
  struct Sound {
    // Null once that source has gone on to another clip.
    AudioSource* Source() const;

    const AudioClip* m_clip = nullptr;
    Handle<AudioSource> m_playAudio;
    double m_playStartTime = -1;
  };

  void OnCreate() override;
  void OnLateUpdate() override;
  void OnAudioConfigurationChanged(bool hasDeviceChanged);

  // Null when there is no such clip.
  Sound* FindSound(std::string_view name);
  // Null when the sound is dropped.
  AudioSource* SoundPlay(Sound& sound, bool loop, float volume, float pitch);
  void SoundStop(Sound& sound);
  AudioSource& AddSource(std::string name);
  AudioSource* TakeSource(bool mayGrow);
  void TurnDownCopies(const AudioClip& clip, float volume);

  AudioSource* BGMSource() const { return m_curBGM ? m_curBGM->Source() : nullptr; }
  Tween FadeBGM(float from, float to, float seconds);
  void StartBGM(Sound& sound, bool loop, float volume);
  void EndBGM();

  float m_attenuate = 0.7f;
  float m_EffectVolume = 1;
  float m_BGMVolume = 1;

  // The clips that have been asked for so far.
  std::map<std::string, Sound, std::less<>> m_soundData;
  // The manager's own children.
  std::vector<AudioSource*> m_audioSoure;
  // In the order in which they started.
  std::vector<AudioSource*> m_useAudioSoure;

  // The tune that is heard and the one that was asked for differ during a fade.
  Sound* m_curBGM = nullptr;
  Sound* m_wantedBGM = nullptr;
  // The one sequence that fades, stops and starts tunes.
  Tween m_bgmChange;
  float m_bgmTime = 0;
};

// Plays an effect each time its object becomes active.
class PlayEffectSound : public Component {
 public:
  void Describe(Fields& field) override;
  const std::string& Clip() const { return m_Clip; }

 private:
  void OnEnable() override { SoundManager::Instance().PlayEffect(m_Clip); }

  std::string m_Clip;
};
