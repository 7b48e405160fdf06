/*
 * Drives the stage display's general parts: wiring and checking the scene's fields, readying the
 * screen for a stage, the move counter, and the banners for combos, shuffles, bonus time and the
 * clear. OnCreate and OnStart prepare the instance and its pools, and UI_Init then wipes what the
 * previous stage left behind. After that the hooks are called from outside. Short shows run as
 * tweens that end by themselves, while MovePlusAni and StageClearEvent are routines that a caller
 * can wait for.
 */
#include "game/ui/hud/ui_three_match.h"

#include <fmt/format.h>

#include "engine/animation/animator.h"
#include "engine/scene/handlers.h"
#include "engine/scene/template.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/core/game_manager.h"
#include "game/core/object_pool.h"
#include "game/core/player_asset_manager.h"
#include "game/core/sound_manager.h"
#include "game/data/game_data.h"
#include "game/match/match_manager.h"
#include "game/services/ad_manager.h"
#include "game/ui/hud/combo_text.h"
#include "game/ui/hud/goal_item.h"
#include "game/ui/widgets/placement_tweens.h"

void ScoreTextSettting::Describe(Fields& field) {
  field("color", color);
  field("effectColor", effectColor);
}

void TutorialTarget::Describe(Fields& field) {
  field("Stage", Stage);
  field("Page", Page);
  field("Index", Index);
  field("Obj", Obj);
}

void UI_ThreeMatch::Describe(Fields& field) {
  field("m_threeMatchObject", m_threeMatchObject);
  field("m_MatchPause", m_MatchPause);
  field("m_topPoint", m_topPoint);
  field("m_bottomPoint", m_bottomPoint);
  field("m_objPanel", m_objPanel);
  field("m_stageText", m_stageText);

  field("m_moveCountText", m_moveCountText);
  field("m_movesScale", m_movesScale);
  field("m_movesRotate", m_movesRotate);
  field("m_movesColor", m_movesColor);
  field("m_movesWarningColor", m_movesWarningColor);
  field("m_movePlusAni", m_movePlusAni);
  field("m_movePlusText", m_movePlusText);

  field("m_scoreBar", m_scoreBar);
  field("m_scoreText", m_scoreText);
  field("m_score1", m_score1);
  field("m_score2", m_score2);
  field("m_score3", m_score3);
  field("m_star1", m_star1);
  field("m_star2", m_star2);
  field("m_star3", m_star3);
  field("m_ScoreTextSetting", m_ScoreTextSetting);
  field("m_UseComboText", m_UseComboText);

  field("m_StageClear", m_StageClear);
  field("m_listGoalItem", m_listGoalItem);
  field("PF_MissionItem", PF_MissionItem);
  field("PF_ScoreText", PF_ScoreText);
  field("PF_ComboText", PF_ComboText);
  field("PF_ShufflingText", PF_ShufflingText);
  field("PF_BonusTime", PF_BonusTime);
  field("PF_MoveWarning", PF_MoveWarning);

  field("m_cashItem", m_cashItem);
  field("m_cashItemLabels", m_cashItemLabels);
  field("m_cashItemPlus", m_cashItemPlus);
  field("m_cashItemImgs", m_cashItemImgs);
  field("m_cashItemCovers", m_cashItemCovers);
  field("m_Block", m_Block);
  field("m_jellyMonText", m_jellyMonText);
  field("PF_Cash_Hammer", PF_Cash_Hammer);
  field("PF_Cash_Bomb", PF_Cash_Bomb);
  field("PF_Cash_Thunder", PF_Cash_Thunder);
  field("m_adBtn", m_adBtn);
  field("List_Tutorial_Target", List_Tutorial_Target);

  // One for every colour and one for the rest.
  constexpr size_t kScoreColours = 7;
  // The list may be left empty, but a shorter one than seven is refused, as it would lack an entry
  // for some colour.
  field.Require(m_ScoreTextSetting.empty() || m_ScoreTextSetting.size() >= kScoreColours,
                "m_ScoreTextSetting needs an entry for no colour and one for each of the six");
  constexpr size_t kBoosters = PlayerAssetManager::ITEM_IDX_MAX;
  // The five lists run in parallel, with one index meaning the same booster in each, so their
  // lengths must agree.
  for (const size_t parts : {m_cashItem.size(), m_cashItemLabels.size(), m_cashItemPlus.size(),
                             m_cashItemImgs.size(), m_cashItemCovers.size()}) {
    field.Require(parts == kBoosters, "each booster needs its button, count, plus, icon and cover");
  }
  // SetAdBtn reaches the button without a null check, and UI_Init calls it for each new stage.
  field.Require(m_Block && m_jellyMonText && m_adBtn,
                "the display needs its dim block, its jelly-monster hint and its ad button");
}

void UI_ThreeMatch::Offer(Handlers& handler) {
  handler("PauseClick", [this] {
    // The button is looked up by its path at the time of the click; if the scene has none there,
    // the click does nothing.
    if (SceneObject* pause = m_threeMatchObject->Find("BottomPanel/Pause")) ButtonClick(*pause);
  });
  handler("CashItemClick", [this](int index) {
    // The index comes from the caller, so it is checked at both ends. The signed size keeps the
    // comparison right for a negative one.
    if (index >= 0 && index < std::ssize(m_cashItem)) ButtonClick(*m_cashItem[index]);
  });
  handler("OnClickItemBlock", [this] { OnClickItemBlock(); });
  handler("AdClick", [this] { AdClick(); });
}

void UI_ThreeMatch::OnCreate() {
  Instance = this;
  // A piece is drawn here so that the first offer has one to show; later ones are drawn as each
  // gift is handed out.
  DrawAdRewardItem(m_adRewardItem);
}

void UI_ThreeMatch::OnDisable() {
  // Pieces still in flight are taken back, since their goal slots go out of sight with the
  // display.
  ClearMissionItemAnim();
  // The manager may already be gone when the display is disabled.
  if (AdManager::Instance) AdManager::Instance->Banner_Top_Hide();
}

void UI_ThreeMatch::OnStart() {
  constexpr int kMissionItems = 10;
  constexpr int kScoreTexts = 90;
  ObjectPool& pool = *ObjectPool::Instance;
  // The pools are filled ahead, so that play does not have to create these objects in the middle
  // of a move.
  pool.CreatePool(PF_MissionItem, kMissionItems);
  for (const Template* scene : {PF_Cash_Hammer, PF_Cash_Bomb, PF_Cash_Thunder}) {
    pool.CreatePool(scene, 1);
  }
  // Ninety floating scores are worth preparing only when the match shows them.
  if (MatchManager::Instance->ShowScoreText) pool.CreatePool(PF_ScoreText, kScoreTexts);
}

void UI_ThreeMatch::StartUI() {
  if (m_threeMatchObject) m_threeMatchObject->SetActive(true);
}

void UI_ThreeMatch::EndUI() {
  if (m_threeMatchObject) m_threeMatchObject->SetActive(false);
}

// Leftovers are cleared before the new state is shown. Booster scenes stop before the choice is
// cleared, and the locks are set before the counts, because CashItemUpdate shows nothing for a
// locked booster.
void UI_ThreeMatch::UI_Init() {
  m_cashUseCnt = {};
  StopCashScenes();
  ClearCashItemChoice();
  CashItemInit();
  for (int i = 0; i < std::ssize(m_cashItem); ++i) CashItemUpdate(i);
  ClearMissionItemAnim();
  SetAdBtn(false);
  // Puts the counter back to its calm colour, size and angle, in case the last stage ended on its
  // final moves.
  MovesAnimationSetting(false);
  // The shows of a stage that was left while they ran.
  if (m_movePlusAni) m_movePlusAni->SetActive(false);
  if (m_StageClear) m_StageClear->SetActive(false);
  AdManager::Instance->Init();
  // The earlier wait for a banner is ended first, so two never run side by side. A player who is
  // ad-free gets no new one.
  m_banner.Stop();
  if (!GameManager::Instance->m_GameData->IsAdFree()) m_banner = StartRoutine(Co_Banner());
}

// The number changes only when the pop is over, 0.15 seconds after the call, and the alarmed look
// changes with it. At 6 moves the counter grows to 1.2 and stays calm; at 5 it grows to 1.5 and
// turns alarmed.
void UI_ThreeMatch::MoveCountSetting(int cnt) {
  constexpr int kAlarmedBelow = 6;
  constexpr float kAlarmedPop = 1.5f;
  constexpr float kPop = 1.2f;
  constexpr float kPopTime = 0.1f;
  constexpr float kBackTime = 0.05f;

  SceneObject& counter = m_moveCountText->Object();
  const bool isAlarmed = cnt < kAlarmedBelow;
  tween::Sequence(counter)
      .Append(tween::Scale(counter, isAlarmed ? kAlarmedPop : kPop, kPopTime))
      .Append(tween::Scale(counter, 1, kBackTime))
      .OnComplete([this, cnt, isAlarmed] {
        // The count and its alarm are captured by value, so the text shows what this call was
        // given even if another has come since.
        m_moveCountText->SetText(std::to_string(cnt));
        MovesAnimationSetting(isAlarmed);
      });
}

void UI_ThreeMatch::MovesAnimationSetting(bool useFast) {
  // Bonus time overrides the request, so the counter stays calm however few moves are left.
  const bool isAlarmed = useFast && MatchManager::Instance->m_MatchState != MatchState::BonusTime;
  if (m_movesScale) m_movesScale->SetEnabled(isAlarmed);
  if (m_movesRotate) m_movesRotate->SetEnabled(isAlarmed);
  // Disabling the tweens leaves the counter wherever they had taken it, so its scale and angle are
  // put back by hand.
  if (!isAlarmed && m_movesScale) m_movesScale->Object().SetLocalScale(1);
  if (!isAlarmed && m_movesRotate) m_movesRotate->Object().SetLocalRotation(0);
  m_moveCountText->color = isAlarmed ? m_movesWarningColor : m_movesColor;
}

void UI_ThreeMatch::MoveWarning() {
  constexpr float kSoundDelay = 0.5f;
  ShowBanner(PF_MoveWarning);
  // The sound trails the banner by half a second, and plays even when no banner template is set.
  CallAfter(kSoundDelay, [this] { MoveWarning_Sound(); });
}

void UI_ThreeMatch::MoveWarning_Sound() {
  SoundManager::Instance().PlayEffect("5move_reminder");
}

Routine UI_ThreeMatch::MovePlusAni(int count) {
  constexpr float kGrownScale = 3;
  constexpr float kGrowTime = 0.3f;
  constexpr float kHoldTime = 0.2f;
  constexpr float kShrinkTime = 0.3f;

  SceneObject& plus = *m_movePlusAni;
  plus.SetActive(true);
  m_movePlusText->SetText(fmt::format("+{0}", count));
  // Ends a show that is still running, or two sequences would pull at the same scale.
  tween::Kill(plus);
  tween::Sequence(plus)
      .Append(tween::Scale(plus, kGrownScale, kGrowTime).SetEase(Ease::OutCubic))
      .AppendInterval(kHoldTime)
      .Append(tween::Scale(plus, 0, kShrinkTime).SetEase(Ease::InCubic));
  // The wait equals the length of the sequence, 0.3 + 0.2 + 0.3 = 0.8 seconds, so the object is
  // hidden just as it reaches zero. The times must be changed together, which is why both use the
  // same constants.
  co_await Seconds(kGrowTime + kHoldTime + kShrinkTime);
  plus.SetActive(false);
}

bool UI_ThreeMatch::SetComboText(int combo) {
  // From a combo of four, one a step; the last stands for all longer ones.
  constexpr int kLeastCombo = 4;
  constexpr const char* kPraiseSounds[] = {"compose_well_done", "compose_perfect",
                                           "compose_victory",   "compose_fantastic",
                                           "compose_amazing",   "compose_follow me"};
  constexpr int kLastPraise = static_cast<int>(std::size(kPraiseSounds)) - 1;

  if (combo < kLeastCombo || !m_UseComboText) return false;
  // A combo of 4 gives index 0 and one of 9 gives 5, the last; a combo of 12 would give 8 and is
  // held at 5. The banner and the sound share this index.
  const int index = std::min(combo - kLeastCombo, kLastPraise);
  // The pool may give no banner; the sound still plays and the result is still true.
  if (auto* banner = ObjectPool::Instance->GetObject<ComboText>(*PF_ComboText, *m_objPanel)) {
    banner->Object().SetLocalScale(1);
    banner->Play(index);
  }
  SoundManager::Instance().PlayEffect(kPraiseSounds[index]);
  return true;
}

void UI_ThreeMatch::SetShuffling() {
  ShowBanner(PF_ShufflingText);
}

void UI_ThreeMatch::SetBonusTime() {
  ShowBanner(PF_BonusTime);
}

// A banner whose template is not set is simply left out, so a scene may do without it.
void UI_ThreeMatch::ShowBanner(const Template* banner) {
  if (!banner) return;
  SceneObject& shown = ObjectPool::Instance->GetObject(*banner, *m_objPanel);
  // A pooled object can come back as its last use left it, so position and scale are set each
  // time.
  shown.SetLocalPosition({});
  shown.SetLocalScale(1);
}

Routine UI_ThreeMatch::StageClearEvent() {
  constexpr float kWaitWithoutClip = 3;
  // Without a banner the routine ends at once, and a flow that waits for it goes straight on.
  if (!m_StageClear) co_return;

  SceneObject& banner = *m_StageClear;
  banner.SetActive(true);
  const Animator* clip = banner.GetComponentInChildren<Animator>();
  // The wait follows the animator's state length, so a longer clip needs no change here. A banner
  // without an animator stays for three seconds.
  co_await Seconds(clip ? clip->StateLength() : kWaitWithoutClip);
  banner.SetActive(false);
}
