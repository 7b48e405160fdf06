/*
 * Pauses a stage: while enabled, the window holds the board's touch and shows the bottom banner in
 * place of the top one, and on closing it reverses this, except that a quit leaves the top banner
 * hidden. Each sound switch changes the sound manager and the saved option together, then redraws
 * from the option. Replay and quit share one route: mark the window as leaving, store the
 * follow-up as the close callback, show an interstitial if there is one, then close.
 */
#include "game/ui/windows/pause_window.h"

#include <utility>

#include "engine/scene/handlers.h"
#include "engine/scene/scene_fields.h"
#include "engine/scene/scene_object.h"
#include "game/core/game_manager.h"
#include "game/core/sound_manager.h"
#include "game/data/game_data.h"
#include "game/data/stage.h"
#include "game/match/match_manager.h"
#include "game/services/ad_manager.h"
#include "game/ui/hud/ui_three_match.h"
#include "game/ui/windows/window_manager.h"

namespace {

constexpr std::string_view kClickSound = "button_click";
constexpr std::string_view kPlaySound = "play_click";
constexpr std::string_view kStageTunes[] = {"play_bgm1", "play_bgm2"};
constexpr float kMusicStopFade = 0.5f;

bool IsOnStageScreen() {
  return GameManager::EqualCurrentGameState(GAMESTATE::ThreeMatch);
}

// Precondition: the game manager exists and has its data loaded.
GameData& Save() {
  return *GameManager::Instance->m_GameData;
}

// Null for a player who has bought the game free of advertisements.
AdManager* ShownAds() {
  if (Save().IsAdFree()) return nullptr;
  return AdManager::Instance.Get();
}

void SetBoardTouch(TouchState state) {
  if (IsOnStageScreen() && MatchManager::Instance) MatchManager::Instance->SetTouchState(state);
}

}  // namespace

void PauseWindow::Describe(Fields& field) {
  field("m_effectOn", m_effectOn);
  field("m_effectOff", m_effectOff);
  field("m_bgSoundOn", m_bgSoundOn);
  field("m_bgSoundOff", m_bgSoundOff);
  field.Require(m_effectOn && m_effectOff && m_bgSoundOn && m_bgSoundOff,
                "the window needs both pictures of both switches");
}

void PauseWindow::Offer(Handlers& handler) {
  handler("EffectSoundSetting", [this] { EffectSoundSetting(); });
  handler("BGSoundSetting", [this] { BGSoundSetting(); });
  handler("Replay", [this] { Replay(); });
  handler("QuitClick", [this] { QuitClick(); });
  handler("resumeClick", [this] { resumeClick(); });
}

void PauseWindow::optionchk() {
  const GameOption& option = Save().gameOption;
  m_effectOn->SetActive(option.Effect_Snd);
  m_effectOff->SetActive(!option.Effect_Snd);
  m_bgSoundOn->SetActive(option.Bg_Snd);
  m_bgSoundOff->SetActive(!option.Bg_Snd);
}

void PauseWindow::OnEnable() {
  BackBaseWindow::OnEnable();
  // Both flags describe a single opening. They are cleared here so that a window object used again
  // can be left again.
  isExit = false;
  m_isLeaving = false;
  if (AdManager* ads = ShownAds()) {
    ads->Banner_Top_Hide();
    ads->Banner_Bottom_Show();
  }
  // A booster or a jelly monster chosen before the pause is let go.
  if (IsOnStageScreen() && UI_ThreeMatch::Instance) UI_ThreeMatch::Instance->OnClickItemBlock();
  SetBoardTouch(TouchState::NotTouch);
}

void PauseWindow::OnDisable() {
  BackBaseWindow::OnDisable();
  if (AdManager* ads = ShownAds()) {
    // A resume or a replay goes on with a stage, so the top banner returns; a quit leaves the
    // stage, and the banner stays hidden.
    if (!isExit && IsOnStageScreen()) ads->Banner_Top_Show();
    ads->Banner_Bottom_Hide();
  }
  SetBoardTouch(TouchState::Switching);
}

void PauseWindow::EffectSoundSetting() {
  SoundManager& sound = SoundManager::Instance();
  GameData& save = Save();
  const bool isOn = !save.gameOption.Effect_Snd;
  // Set before the click, which is asked for only when the effects go on; switching them off makes
  // no sound of its own.
  sound.isEffect = isOn;
  if (isOn) sound.PlayEffect(kClickSound);
  save.gameOption.Effect_Snd = isOn;
  save.SaveData();
  optionchk();
}

void PauseWindow::BGSoundSetting() {
  SoundManager& sound = SoundManager::Instance();
  GameData& save = Save();
  const bool isOn = !save.gameOption.Bg_Snd;
  sound.PlayEffect(kClickSound);
  sound.isBGM = isOn;
  if (isOn) {
    // The bound comes from the table, so another tune can be added there without a change here.
    sound.PlayBGM(kStageTunes[GameRandom().Range(0, std::ssize(kStageTunes))], true, true, 0);
  } else {
    sound.StopBGM(/*useFade=*/false, kMusicStopFade);
  }
  save.gameOption.Bg_Snd = isOn;
  save.SaveData();
  optionchk();
  // Ads follow the music switch, not the effect switch: turning the music off mutes them too. This
  // is skipped until the ad manager is initialised.
  if (AdManager::Instance && AdManager::Instance->IsInit()) {
    AdManager::Instance->adMob.SetApplicationMuted(!isOn);
  }
}

void PauseWindow::Replay() {
  // The exchange sets the flag and returns its old value, so the first press passes and a later
  // Replay or Quit stops here. Otherwise a second press could replace the close callback or ask
  // for another interstitial.
  if (std::exchange(m_isLeaving, true)) return;
  SoundManager::Instance().PlayEffect(kPlaySound);
  // Must be set before the next call, which closes the window at once when there is no
  // interstitial.
  CloseCall = &PauseWindow::ReplayStage;
  CloseAfterDueInterstitial(/*isQuit=*/false);
}

void PauseWindow::QuitClick() {
  if (std::exchange(m_isLeaving, true)) return;
  CloseCall = &PauseWindow::QuitStage;
  CloseAfterDueInterstitial(/*isQuit=*/true);
}

void PauseWindow::CloseAfterDueInterstitial(bool isQuit) {
  // This may run long after the press, when an interstitial ends, so the window is held by a
  // handle and tested. isExit has to be set before Close, because OnDisable reads it to decide on
  // the top banner.
  const auto close = [self = Handle(this), isQuit] {
    if (!self) return;
    if (isQuit) self->isExit = true;
    self->Close();
  };
  if (AdManager::Instance && AdManager::Instance->IsInterstitial()) {
    AdManager::Instance->ShowInterstitial(close);
  } else {
    close();
  }
}

void PauseWindow::ReplayStage() {
  MatchManager& match = *MatchManager::Instance;
  // With 5 moves left the replay counts as a failure, with 6 it does not; without stage data
  // nothing is counted.
  if (match.m_CSD && match.m_CSD->limit_Move <= kReplayFailMoves) match.StageFailCount(true);
  // The old play is reported as ended before GameStart begins the same stage again.
  match.Analytics_GameEnd(false);
  WindowManager::Instance->CloseAll();
  GameManager::Instance->GameStart(match.m_StageIndex);
}

void PauseWindow::QuitStage() {
  MatchManager::Instance->Analytics_GameEnd(false);
  // Tested at this point because the callback runs after the close, not at the press.
  if (IsOnStageScreen()) GameManager::Instance->GameEnd();
}
