/*
 * Fills a stage button from a copy of its stage's data and plays the reveal of its stars. Init
 * derives the look from the stage number and the manager's CompleteStage, and stores the star
 * count that ShowStars and the reveal read later. The reveal switches the game-wide touch flag off
 * while it runs; its own end, or OnDisable if it is cut short, switches the flag on again.
 */
#include "game/ui/map/stage_item.h"

#include "engine/scene/handlers.h"
#include "engine/scene/scene_fields.h"
#include "engine/text/text.h"
#include "engine/tween/tween.h"
#include "game/core/game_manager.h"
#include "game/core/sound_manager.h"
#include "game/data/game_data.h"
#include "game/ui/map/map_roadside.h"

namespace {

constexpr float kStarRevealStep = 0.3f;
// Shorter than the step, so a star has settled before the next one pops.
constexpr float kStarPopTime = 0.25f;

void SetGameTouch(bool isOn) {
  if (GameManager::Instance) GameManager::Instance->IsTouch = isOn;
}

}  // namespace

void StageItem::Describe(Fields& field) {
  field("m_Stars", m_Stars);
  field("m_StarObj", m_StarObj);
  field("m_Back", m_Back);
  field("m_Cover", m_Cover);
  field("m_Select", m_Select);
  field("m_StageNum", m_StageNum);
  field.Require(m_StarObj && m_Back && m_Cover && m_StageNum, "a stage button needs its parts");
}

void StageItem::Offer(Handlers& handler) {
  handler("OnStageStartButtonClick", [this] { OnStageStartButtonClick(); });
}

void StageItem::Init(const StageData* data) {
  if (!data) {
    stageData.reset();
    Object().SetActive(false);
    return;
  }
  stageData = *data;
  StageData& stage = *stageData;
  const int completeStage = StageItemManager::Instance->CompleteStage;
  // With 5 stages cleared, 1 to 5 are open. Stage 6 counts as locked here too, and gets its own
  // look from m_Select below.
  const bool isLocked = completeStage < stage.stageNum;
  stage.isOpen = !isLocked;
  stage.startCount = isLocked || !stage.stageSaveData ? 0 : stage.stageSaveData->m_bestStartCnt;

  m_Cover->SetActive(isLocked);
  m_StarObj->SetActive(stage.isOpen);
  m_Back->SetActive(stage.isOpen);
  // The next stage shows neither stars nor lock, so this must come after both were set. Without
  // m_Select it keeps the locked look, though a tap still starts it.
  if (m_Select) {
    const bool isNext = stage.stageNum == completeStage + 1;
    m_Select->SetActive(isNext);
    if (isNext) {
      m_StarObj->SetActive(false);
      m_Cover->SetActive(false);
    }
  }
  m_StageNum->SetText(std::to_string(stage.stageNum));
  ShowStars(stage.startCount);
  if (auto* roadside = Object().GetComponent<MapRoadside>()) roadside->Lay(stage.stageNum);
  Object().SetActive(true);
}

// A holder without a child is itself the star and is hidden when not earned; one with a child
// stays visible as the empty star.
void StageItem::ShowStars(int count) {
  for (int i = 0; i < static_cast<int>(m_Stars.size()); ++i) {
    SceneObject& holder = *m_Stars[i];
    const bool isEarned = i < count;
    if (holder.Children().empty()) {
      holder.SetActive(isEarned);
    } else {
      holder.SetActive(true);
      holder.Children().front()->SetActive(isEarned);
    }
  }
}

void StageItem::StarDisplay() {
  if (stageData) StartRoutine(IStarDisplay());
}

Routine StageItem::IStarDisplay() {
  m_isRevealing = true;
  SetGameTouch(false);
  for (const auto& holder : m_Stars) holder->SetActive(false);
  for (int i = 0; i < static_cast<int>(m_Stars.size()); ++i) {
    co_await NextFrame();
    // An unearned star still takes its beat and sound: with 2 of 3 earned, the third step shows
    // nothing new but waits as long.
    if (i < stageData->startCount) {
      SceneObject& holder = *m_Stars[i];
      holder.SetActive(true);
      holder.SetLocalScale(0);
      tween::Scale(holder, 1, kStarPopTime).SetEase(Ease::OutBack);
    }
    SoundManager::Instance().PlayEffect("star_c");
    co_await Seconds(kStarRevealStep);
  }
  // The empty holders come back with the last one.
  ShowStars(stageData->startCount);
  SetGameTouch(true);
  m_isRevealing = false;
}

void StageItem::OnDisable() {
  // Clearing the flag here means that a button with no reveal running leaves the touch flag alone.
  if (!std::exchange(m_isRevealing, false)) return;
  SetGameTouch(true);
  if (stageData) ShowStars(stageData->startCount);
}

void StageItem::OnStageStartButtonClick() {
  GameManager& game = *GameManager::Instance;
  if (!game.IsTouch || !stageData) return;
  // With 5 stages cleared, 6 starts and 7 does not.
  if (stageData->stageNum > StageItemManager::Instance->CompleteStage + 1) return;
  SoundManager::Instance().PlayEffect("play_click");
  game.SetGameState(GAMESTATE::ThreeMatch);
  game.GameStart(stageData->stageNum);
}
