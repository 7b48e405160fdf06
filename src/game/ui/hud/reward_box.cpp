/*
 * Rolls once per Init whether a stage gets the box, then counts ticks until its delay has passed
 * and the board is idle. OnUpdate then calls PlayRewardBox, which draws the ad prize, flies the
 * shaft across and keeps the prize in m_CurrentReward until a tap hands it to the reward window.
 * Count and isPaly share the gating: Count at MaxCount bars further flights from OnUpdate, and
 * isPaly holds the clock while one runs. Init has to come first, since it sets the delay, hides
 * the box and settles Count.
 */
#include "game/ui/hud/reward_box.h"

#include "engine/engine.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/clock.h"
#include "engine/scene/handlers.h"
#include "engine/scene/scene_fields.h"
#include "game/core/match_define.h"
#include "game/core/player_asset_manager.h"
#include "game/data/local_text.h"
#include "game/data/table_data_manager.h"
#include "game/match/match_manager.h"
#include "game/services/firebase_manager.h"
#include "game/ui/tutorial/tutorial_manager.h"
#include "game/ui/windows/ad_reward_window.h"
#include "game/ui/windows/window_manager.h"

namespace {

constexpr std::string_view kOfferSeen = "RewardBox_Validate";
// The box enters at the right edge and leaves at the left, within this band of heights.
constexpr float kFlightEnd = 650;
constexpr float kHeightSpread = 200;
constexpr int kPercent = 100;
constexpr int kCoinsPrize = 0;
constexpr int kBoosterPrize = 1;

bool IsTutorialRunning() {
  return TutorialManager::Instance && TutorialManager::Instance->isTutorial;
}

// The booster of a prize row is written as a word ending in its number, 1 to 3.
int BoosterIndexOf(const std::string& kind) {
  // Digits are gathered as a decimal number and other characters are skipped, so a kind ending in
  // 3 gives index 2. A kind with no digit gives -1.
  int number = 0;
  for (const char digit : kind) {
    if (digit >= '0' && digit <= '9') number = number * 10 + (digit - '0');
  }
  return number - 1;
}

// Turns a table row into the window's item and count. No prize, or a type other than coins or
// booster, becomes None with a count of 0, so the caller needs no check of its own.
std::pair<AdRewardWindow::ItemType, int> AdSlotOf(const std::optional<FreeBox>& prize) {
  using enum AdRewardWindow::ItemType;
  if (!prize) return {None, 0};
  if (prize->type == kCoinsPrize) return {Gold, prize->reward};
  if (prize->type == kBoosterPrize) {
    return {AdRewardWindow::ItemType{BoosterIndexOf(prize->kind)}, prize->reward};
  }
  return {None, 0};
}

}  // namespace

void RewardBox::Describe(Fields& field) {
  field("m_RewardBoxObj", m_RewardBoxObj);
  field("m_ShaftObj", m_ShaftObj);
  field("Shine1", Shine1);
  field("Shine2", Shine2);
  field("m_StartDelayTiemMin", m_StartDelayTiemMin);
  field("m_StartDelayTiemMax", m_StartDelayTiemMax);
  field("m_ExtensionDelayTiem", m_ExtensionDelayTiem);
  field("Percentage", Percentage);
  field("VisibleTime", VisibleTime);
  field("MaxCount", MaxCount);
  // Init and the flight use both objects without a null check. The shines are optional and are
  // tested at each use.
  field.Require(m_RewardBoxObj && m_ShaftObj,
                "the reward box needs its box and the shaft it hangs on");
  // The comparison is strict because Range leaves out its upper bound: 30 to 120 draws 30 to 119,
  // while 30 to 30 would leave nothing to draw.
  field.Require(m_StartDelayTiemMin < m_StartDelayTiemMax, "the box's delay needs a range");
}

void RewardBox::Offer(Handlers& handler) {
  handler("OnRewardBoxClick", [this] { OnRewardBoxClick(); });
}

void RewardBox::Init() {
  Random& chance = EffectRandom();
  // The draw runs from 0 to 99, so a Percentage of 7 passes on 0 to 6, seven times in a hundred.
  // It stands first in the condition, so one number is used up whatever the stage is.
  const bool isAvailable = chance.Range(0, kPercent) < Percentage && MatchManager::Instance &&
                           MatchManager::Instance->m_StageIndex >= MatchDefine::RewardBoxStageMin;
  // An unavailable box starts with its flights already used up, which is what stops OnUpdate and
  // makes IsAvailable() false.
  Count = isAvailable ? 0 : MaxCount;
  if (isAvailable) m_Time = 0;

  // The old flight is stopped before the shaft is moved back, or its tween would go on moving it
  // in the new stage.
  m_Sequence.Kill();
  m_StartDelayTiem = chance.Range(m_StartDelayTiemMin, m_StartDelayTiemMax);
  m_ShaftObj->SetLocalPosition({kFlightEnd, 0, 0});
  isPaly = false;
  m_RewardBoxObj->SetActive(false);
}

bool RewardBox::MayStart() const {
  const MatchManager* match = MatchManager::Instance.Get();
  return match && match->m_StepType == StepType::Wait && match->m_MatchState == MatchState::Playing;
}

void RewardBox::OnUpdate() {
  // The clock stands still during a flight or a tutorial, so neither eats into the delay.
  if (isPaly || Count >= MaxCount || IsTutorialRunning()) return;
  m_Time += Clock::kTickSeconds;
  // Time keeps adding up while the board is busy. A box that is due therefore comes on the first
  // tick on which the board waits for a move.
  if (m_Time > static_cast<float>(m_StartDelayTiem) && MayStart()) PlayRewardBox(false);
}

void RewardBox::PlayRewardBox(bool isMoveChoose) {
  m_Time = 0;
  m_Sequence.Kill();
  // Matters only when MaxCount allows another flight in the same stage: a delay of 40 becomes 43,
  // counted from the end of this flight.
  m_StartDelayTiem += m_ExtensionDelayTiem;
  m_RewardBoxObj->SetActive(true);
  for (ParticleSystem* shine : {Shine1.Get(), Shine2.Get()}) {
    if (shine) shine->Play();
  }
  isPaly = true;
  ++Count;
  // The prize is settled as the flight starts, so a later tap only reads it.
  m_CurrentReward = ChooseCurrentReward(isMoveChoose);

  Random& chance = EffectRandom();
  // Both heights fall between -100 and 100 around the shaft's zero.
  const float enterY = (chance.Range(0.f, 1.f) - 0.5f) * kHeightSpread;
  const float leaveY = (chance.Range(0.f, 1.f) - 0.5f) * kHeightSpread;
  SceneObject& shaft = *m_ShaftObj;
  shaft.SetLocalPosition({kFlightEnd, enterY, 0});
  const auto leg = static_cast<float>(VisibleTime);
  // With a leg of 7 the shaft glides to the centre from 0 to 7, rests there until 14, and leaves
  // from 14 to 21. Entering at 60 and leaving at -20, it rests at height 20.
  m_Sequence = tween::Sequence(shaft)
                   .Insert(0, tween::LocalMove(shaft, {0, (enterY + leaveY) / 2, 0}, leg))
                   .Insert(2 * leg, tween::LocalMove(shaft, {-kFlightEnd, leaveY, 0}, leg))
                   .OnComplete([this] {
                     m_RewardBoxObj->SetActive(false);
                     isPaly = false;
                   });

  if (FirebaseManager::Instance && MatchManager::Instance) {
    FirebaseManager::Instance->LogEvent_AdLocation(MatchManager::Instance->m_StageIndex,
                                                   kOfferSeen);
  }
}

// Weighted draw by running totals, which are written into the shared table's rows and rebuilt on
// each call. Weights 50, 30 and 20 give 50, 80 and 100, so a draw of 60 passes the first row and
// takes the second. A row of weight zero repeats the total before it and cannot be drawn.
std::optional<FreeBox> RewardBox::ChooseCurrentReward(bool isMoveChoose) {
  std::vector<FreeBox>& table = TableDataManager::Instance().m_FreeBoxlist;
  if (table.empty()) return std::nullopt;
  // A negative weight would take from its neighbours' chances, so it counts as none.
  int total = 0;
  for (FreeBox& row : table) {
    total += std::max(0, isMoveChoose ? row.rate2 : row.rate1);
    (isMoveChoose ? row.accumulateRate2 : row.accumulateRate1) = total;
  }
  // With no positive weight there is nothing to draw from, and the last row is taken.
  if (total <= 0) return table.back();

  const int draw = EffectRandom().Range(0, total);
  for (const FreeBox& row : table) {
    if (draw < (isMoveChoose ? row.accumulateRate2 : row.accumulateRate1)) return row;
  }
  return table.back();
}

void RewardBox::StopShine() {
  for (ParticleSystem* shine : {Shine1.Get(), Shine2.Get()}) {
    if (shine) shine->Stop();
  }
}

void RewardBox::OnRewardBoxClick() {
  // Once the box is hidden, a further click does nothing, so one flight opens the window at most
  // once.
  if (!m_RewardBoxObj->IsActiveSelf()) return;
  StopShine();
  m_RewardBoxObj->SetActive(false);
  m_Time = 0;

  auto* window = WindowManager::Instance->Open<AdRewardWindow>(WindowIds::ad_reward_window);
  if (!window) return;
  const auto [adKind, adCount] = AdSlotOf(m_CurrentReward);
  // The upper bound is left out of the draw, so the +1 lets the full REWARD_BOX_COIN come up.
  const int coins = GameRandom().Range(1, PlayerAssetManager::REWARD_BOX_COIN + 1);
  window->SetItem(LocalText(AdRewardWindow::kGiftTitleText),
                  LocalText(AdRewardWindow::kGiftInfoText), AdRewardWindow::ItemType::Gold,
                  AdRewardWindow::ItemType::None, coins, 0, [](int, int, int) {});
  window->SetAdItem(adKind, adCount);
}

// Hides the box and restarts the clock but leaves Count alone, so a flight already made still
// counts for the stage.
void RewardBox::Close() {
  isPaly = false;
  StopShine();
  m_RewardBoxObj->SetActive(false);
  m_Time = 0;
}

// Also stops the flight itself, and does so first, so that the tween no longer moves the shaft
// once the state is reset.
void RewardBox::ResetTime() {
  m_Sequence.Kill();
  m_Time = 0;
  isPaly = false;
  m_RewardBoxObj->SetActive(false);
}
