/*
 * Shows the goals of a stage before play and starts the play once the window has closed. A timer,
 * a tap or a finished advertisement closes it, and Mission_Pop then decides whether play begins at
 * once or after extra moves. m_isReward carries the result of the advertisement from its callback
 * to Mission_Pop. BeginPlay acts only while the match is in PrepareGame.
 */
#include "game/ui/windows/mission_window.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/scene/handlers.h"
#include "engine/scene/scene_fields.h"
#include "engine/text/text.h"
#include "engine/ui/image.h"
#include "game/data/local_text.h"
#include "game/data/stage.h"
#include "game/match/match_manager.h"
#include "game/match/mission_manager.h"
#include "game/services/ad_manager.h"
#include "game/ui/hud/goal_item.h"
#include "game/ui/windows/window_animations.h"

namespace {

constexpr int kTitleText = 42;
constexpr int kMessageText = 43;
constexpr float kShowTime = 3;
constexpr int kRewardMoves = 3;
constexpr std::string_view kAdPlacement = "InGame";

// Once for each stage start, whatever closed the window.
void BeginPlay() {
  MatchManager& match = *MatchManager::Instance;
  // The state set at the end makes any later call return here. TutorialCheck runs while the state
  // is still PrepareGame.
  if (match.m_MatchState != MatchState::PrepareGame) return;
  match.TutorialCheck();
  match.SetMatchState(MatchState::Playing);
}

}  // namespace

void MissionWindow::Describe(Fields& field) {
  field("m_title", m_title);
  field("m_missionTxt", m_missionTxt);
  field("m_mission", m_mission);
  field("m_adObject", m_adObject);
  field.Require(m_title && m_missionTxt && m_adObject, "the window needs its labels and ad button");
  // MissioninfoSetting uses the image and the Text below it unchecked. An empty list passes, and
  // then no goals are shown.
  field.Require(std::ranges::all_of(m_mission,
                                    [](const auto& slot) {
                                      return slot &&
                                             slot->Object().template GetComponentInChildren<Text>();
                                    }),
                "each goal slot needs its picture and its count");
}

void MissionWindow::Offer(Handlers& handler) {
  handler("Click_MissionPop", [this] { Click_MissionPop(); });
  handler("AdView", [this] { AdView(); });
  handler("Mission_Pop", [this] { Mission_Pop(); });
}

void MissionWindow::OnEnable() {
  BackBaseWindow::OnEnable();
  m_autoClose.Stop();
  // Only one timer may run: an older one would close this opening too early.
  m_autoClose = StartRoutine(co_Click_MissionPop());
}

void MissionWindow::OnInit() {
  m_isReward = false;
  m_title->SetText(LocalText(kTitleText));
  m_missionTxt->SetText(LocalText(kMessageText));
}

void MissionWindow::MissioninfoSetting(const Stage& stage) {
  for (const auto& slot : m_mission) slot->Object().SetActive(false);
  if (stage.missionInfo.empty()) {
    Log::Error("미션이 세팅되어 있지 않습니다.!");
    return;
  }

  // Those beyond the display's slots neither show nor count.
  const size_t shown = std::min({stage.missionInfo.size(), m_mission.size(),
                                 static_cast<size_t>(MissionManager::MaxMissionCount)});
  // A stage with five goals on a display of three slots shows the first three, provided
  // MaxMissionCount is not lower still. Slots left over stay hidden from the loop above.
  for (size_t i = 0; i < shown; ++i) {
    const MissionInfo& mission = stage.missionInfo[i];
    Image& slot = *m_mission[i];
    slot.Object().SetActive(true);
    slot.sprite = GoalItem::GetMissionSprite(mission.kind);
    slot.Object().GetComponentInChildren<Text>()->SetText(std::to_string(mission.count));
  }
  m_adObject->SetActive(AdManager::IsRewardedAdReady());
}

void MissionWindow::AdView() {
  if (!AdManager::IsRewardedAdReady()) return Close();
  // Otherwise the timer could close the window by itself while the advertisement is being shown.
  m_autoClose.Stop();
  m_isReward = false;
  // The window may be gone when the callback comes, so it holds a handle and tests it. The reward
  // is marked after Close, which relies on Mission_Pop reading it later, when the closing clip
  // ends.
  AdManager::Instance->ShowRewardedVideo(kAdPlacement, [self = Handle(this)] {
    if (!self) return;
    self->Close();
    self->m_isReward = true;
  });
}

// An advertisement on screen holds the window, and it stays a while after that.
Routine MissionWindow::co_Click_MissionPop() {
  co_await Seconds(kShowTime);
  bool wasAdShown = false;
  while (AdManager::IsAdOnScreen()) {
    wasAdShown = true;
    co_await NextFrame();
  }
  // With no advertisement the window closes after 3 s. If one is on screen at that moment and ends
  // at 20 s, it closes at 23 s.
  if (wasAdShown) co_await Seconds(kShowTime);
  Close();
}

void MissionWindow::Mission_Pop() {
  // Read and cleared in one step, so a reward is used for one closing only.
  const bool isReward = std::exchange(m_isReward, false);
  Object().GetComponent<Banner>()->Popup_pop();
  // BeginPlay makes the same test, but the extra moves would be granted before it is reached.
  if (MatchManager::Instance->m_MatchState != MatchState::PrepareGame) return;
  if (!isReward) return BeginPlay();
  // BeginPlay is handed over as a callback here, not called directly as in the case without a
  // reward.
  MissionManager::Instance->MoveAddCnt(MoveAddType::Continue, kRewardMoves, BeginPlay);
}
