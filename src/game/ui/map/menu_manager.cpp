/*
 * Runs the map's menu: it starts the next stage, opens windows and folds a fan of option entries
 * in and out. Offer ties the handler names to the methods, and windows opened through OpenAndShut
 * fold the fan as they open. Each sound switch keeps the SoundManager's flag, its pair of marks
 * and the saved option in step.
 */
#include "game/ui/map/menu_manager.h"

#include "engine/scene/handlers.h"
#include "engine/scene/scene_fields.h"
#include "engine/text/text.h"
#include "engine/tween/tween.h"
#include "game/core/game_manager.h"
#include "game/core/sound_manager.h"
#include "game/data/game_data.h"
#include "game/data/local_text.h"
#include "game/services/ad_manager.h"
#include "game/ui/map/stage_item_manager.h"
#include "game/ui/windows/window_manager.h"

namespace {

// Each entry lies this much further out than the one before, and arrives this much later.
constexpr float kEntryPitch = 120;
constexpr float kEntryDelay = 0.1f;

constexpr size_t kMusicMark = 0;
constexpr size_t kEffectsMark = 1;

}  // namespace

void MenuManager::Describe(Fields& field) {
  field("m_Option", m_Option);
  field("m_OptionObjs", m_OptionObjs);
  field("m_OptionCoverObjs", m_OptionCoverObjs);
  field("m_OptionCoverObjs2", m_OptionCoverObjs2);
  field("m_playLabel", m_playLabel);
  field.Require(m_Option, "the menu needs its fan");
  // ShowMarks indexes both lists with the music and effects numbers, 0 and 1, without a check of
  // its own.
  field.Require(m_OptionCoverObjs.size() == 2 && m_OptionCoverObjs2.size() == 2,
                "the menu needs the marks of its two switches");
}

void MenuManager::Offer(Handlers& handler) {
  handler("StartBtn", [this] { StartBtn(); });
  handler("OnExitClick", [this] { OnExitClick(); });
  handler("moveToOption", [this] { moveToOption(); });
  handler("moveToGameCenter", [this] { moveToGameCenter(); });
  handler("moveToShop", [this] { moveToShop(); });
  handler("OpenOptionPopup", [this] { OpenOptionPopup(); });
  handler("BGSoundSetting", [this] { BGSoundSetting(); });
  handler("EffectSoundSetting", [this] { EffectSoundSetting(); });
}

void MenuManager::OnEnable() {
  OpenOptionMenu(false);
  const StageItemManager& map = *StageItemManager::Instance;
  if (m_playLabel) {
    // Once every stage is complete the label stays on the last one: with 50 of 50 done it shows
    // 50, not 51.
    const int next = std::min(map.CompleteStage + 1, map.LastStage);
    m_playLabel->SetText(StageTitle(next));
  }
}

void MenuManager::StartBtn() {
  const StageItemManager& map = *StageItemManager::Instance;
  if (map.isLastStage()) return;
  GameManager& game = *GameManager::Instance;
  game.SetGameState(GAMESTATE::ThreeMatch);
  game.GameStart(map.CompleteStage + 1);
}

void MenuManager::OnExitClick() {
  WindowManager::Instance->Open(WindowIds::game_quit_window);
}

void MenuManager::moveToOption() {
  // The marks are refreshed from the SoundManager before the fan moves, so it opens with the
  // current settings.
  optionchk();
  OpenOptionMenu(!isOpen);
}

void MenuManager::moveToGameCenter() {
  OpenAndShut(WindowIds::game_center_window);
}

void MenuManager::moveToShop() {
  OpenAndShut(WindowIds::shop_window);
}

void MenuManager::OpenOptionPopup() {
  OpenAndShut(WindowIds::option_window);
}

void MenuManager::OpenAndShut(WindowIds id) {
  WindowManager::Instance->Open(id);
  OpenOptionMenu(false);
}

// The entries slide out one after another, and the fan goes away when the farthest is back.
void MenuManager::OpenOptionMenu(bool bOpen) {
  if (bOpen == isOpen) return;
  isOpen = bOpen;
  if (bOpen) m_Option->SetActive(true);
  for (size_t i = 0; i < m_OptionObjs.size(); ++i) {
    SceneObject& entry = *m_OptionObjs[i];
    // A shutting that is overtaken must not put the fan away.
    tween::Kill(entry);
    // Three entries go to 120, 240 and 360 and arrive after 0, 0.1 and 0.2 seconds; shutting
    // brings them all to 0.
    const float to = bOpen ? kEntryPitch * static_cast<float>(i + 1) : 0;
    Tween slide =
        tween::LocalMoveY(entry, to, kEntryDelay * static_cast<float>(i)).SetEase(Ease::OutQuart);
    // The last entry has the longest slide, so when it is home the others are too.
    if (!bOpen && i + 1 == m_OptionObjs.size()) {
      slide.OnComplete([option = m_Option] {
        if (option) option->SetActive(false);
      });
    }
  }
  // With no entries there is no slide to wait for, so the fan is put away at once.
  if (!bOpen && m_OptionObjs.empty()) m_Option->SetActive(false);
}

void MenuManager::optionchk() {
  const SoundManager& sound = SoundManager::Instance();
  ShowMarks(kMusicMark, sound.isBGM);
  ShowMarks(kEffectsMark, sound.isEffect);
}

void MenuManager::ShowMarks(size_t index, bool isOn) {
  m_OptionCoverObjs[index]->SetActive(!isOn);
  m_OptionCoverObjs2[index]->SetActive(isOn);
}

void MenuManager::BGSoundSetting() {
  SoundManager& sound = SoundManager::Instance();
  GameData& save = *GameManager::Instance->m_GameData;
  // The saved option decides the new state, and the SoundManager's flag is set from it.
  const bool isOn = !save.gameOption.Bg_Snd;
  sound.isBGM = isOn;
  sound.PlayEffect("button_click");
  if (isOn) {
    sound.PlayBGM("intro_bgm");
  } else {
    sound.StopBGM(/*useFade=*/false);
  }
  ShowMarks(kMusicMark, isOn);
  save.gameOption.Bg_Snd = isOn;
  save.SaveData();
  // The sound of ads follows the music switch; the effects switch does not touch it.
  if (AdManager::Instance) AdManager::Instance->adMob.SetApplicationMuted(!isOn);
}

void MenuManager::EffectSoundSetting() {
  SoundManager& sound = SoundManager::Instance();
  GameData& save = *GameManager::Instance->m_GameData;
  const bool isOn = !save.gameOption.Effect_Snd;
  sound.isEffect = isOn;
  // Switching effects on is confirmed by a click, and switching them off stays silent.
  if (isOn) sound.PlayEffect("button_click");
  ShowMarks(kEffectsMark, isOn);
  save.gameOption.Effect_Snd = isOn;
  save.SaveData();
}
