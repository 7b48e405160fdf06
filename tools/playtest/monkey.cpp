/*
 * Drives a headless game with weighted random actions and watches it after every frame. Play picks
 * the actions; they push input or change the host, and time passes through Step, which runs one
 * frame, calls Check and relaunches the game if it wants to quit. Check compares the frame with
 * what the last one left in the members: open windows, holdings, best stars and the state of the
 * stage. The first fault is kept in m_fault, which makes IsOver true and so ends the loops in Step
 * and Play. Since a step may relaunch the game, gestures compare the launch count before they go
 * on.
 */
#include "playtest/monkey.h"

#include <algorithm>
#include <chrono>

#include <fmt/format.h>

#include "engine/base/names.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "engine/ui/control.h"
#include "game/core/game_manager.h"
#include "game/data/game_data.h"
#include "game/match/match_manager.h"
#include "game/services/ad_card_view.h"
#include "game/ui/loading.h"
#include "game/ui/map/stage_item_manager.h"
#include "game/ui/windows/base_window.h"
#include "game/ui/windows/window_manager.h"
#include "playtest/player_action.h"
#include "playtest/policy.h"
#include "playtest/soundness.h"
#include "playtest/stage_argument.h"

namespace {

using namespace std::chrono_literals;

constexpr int kMostPauseFrames = 40;
constexpr int kDragFrames = 3;
// Out of this many trips to the background, one ends with the system ending the game.
constexpr int kTripsForOneEnd = 4;
constexpr std::chrono::seconds kClockJumps[] = {-24h, -1h, 1min, 10min, 1h, 6h, 24h, 72h};
constexpr std::chrono::seconds kTimesAway[] = {1s, 30s, 5min, 2h, 25h};
constexpr Vec2i kScreenSizes[] = {{720, 1280}, {1080, 2400}, {768, 1024},
                                  {600, 800},  {1440, 3200}, {1280, 720}};
constexpr MemoryUsage kMemoryWarnings[] = {MemoryUsage::Low, MemoryUsage::Medium, MemoryUsage::High,
                                           MemoryUsage::Critical};
constexpr Vec2i kNeighbours[] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};

// What a control lies on, from the bottom up: a full-screen ad covers the windows, and they cover
// the screen.
enum class Layer { Screen, Windows, AdCard };

// The ad is looked for first, so a control that has both an ad card and a window among its parents
// counts as the ad's. AnyControlPoint compares the layers by their order in the enum.
Layer LayerOf(const SceneObject& object) {
  if (object.GetComponentInParents<AdCardView>()) return Layer::AdCard;
  return object.GetComponentInParents<BaseWindow>() ? Layer::Windows : Layer::Screen;
}

bool IsInStage() {
  return GameManager::Instance && MatchManager::Instance &&
         GameManager::EqualCurrentGameState(GAMESTATE::ThreeMatch);
}

// Call it only once IsInStage has held, since it uses the match without a null check.
bool WaitsForMove() {
  const MatchManager& match = *MatchManager::Instance;
  return match.m_MatchState == MatchState::Playing && match.m_StepType == StepType::Wait &&
         match.m_TouchState != TouchState::NotTouch && HeadlessGame::IsStageAtRest();
}

// Of the stages that the game has read, without making a record for one that it has not.
int BestStarsOf(int stage) {
  for (const StageSaveData& record : GameManager::Instance->m_GameData->CachedStages()) {
    if (record.m_stageIdx == stage) return record.m_bestStartCnt;
  }
  return 0;
}

std::string WindowNames(const std::set<WindowIds>& windows) {
  std::vector<std::string_view> names;
  for (const WindowIds window : windows) names.push_back(EnumName(window));
  return fmt::format("{}", fmt::join(names, ", "));
}

}  // namespace

// The weights add up to 112, so the first entry is picked about 25 times in 112. Play sums them
// itself, and a new entry needs no other change there, but it does shift what a given seed plays.
const Monkey::WeightedAction Monkey::kActions[] = {
    {25, &Monkey::TapControl},     {8, &Monkey::TapControlRepeatedly},
    {10, &Monkey::TapAnywhere},    {15, &Monkey::DragOnBoard},
    {20, &Monkey::PlayMove},       {5, &Monkey::TapOnBoard},
    {5, &Monkey::DragAnywhere},    {6, &Monkey::PressBack},
    {2, &Monkey::Resize},          {2, &Monkey::VisitBackground},
    {1, &Monkey::WarnOfLowMemory}, {2, &Monkey::JumpClock},
    {1, &Monkey::ToggleNetwork},   {10, &Monkey::Wait},
};

Monkey::Monkey(Resources& content, uint64_t seed) : m_game(content), m_seed(seed), m_random(seed) {
  m_game.seed = seed;
  m_game.host.isNetworkReachable = true;
}

// Without a stage the game starts as for a new player. With one, the order matters: the launch
// makes the save, the save gets its progress, the map reads that progress again, and only then
// does the stage start.
void Monkey::Begin(const NamedStage* stage) {
  ++m_tally.launches;
  if (!stage) return m_game.Start();
  m_game.Launch();
  GameData& save = *GameManager::Instance->m_GameData;
  save.gameInfo.currentStage = stage->number;
  save.gameOption.GamePlayFirst = false;
  save.SaveData();
  // The map learns of the progress as it does after a cloud load.
  StageItemManager::Instance->Init(/*bRefresh=*/true);
  m_game.StartStage(stage->record, stage->number);
  // Set by hand because the stage is already in play. Otherwise WatchStage would take the first
  // frame for a new entry, count the stage twice and wait for a PrepareGame that may have passed.
  m_wasInStage = m_hasStageBegun = true;
  ++m_tally.stages;
}

std::optional<Monkey::Fault> Monkey::Play(int64_t frames) {
  // The limit is a total over the monkey's life, not a length: after 500 frames, Play(200) ends at
  // 700. Both timers restart here too, so that the waits are measured from this call.
  m_lastFrame = m_tally.frames + frames;
  m_lastWayOnAt = m_windowsChangedAt = m_tally.frames;
  int totalWeight = 0;
  for (const WeightedAction& action : kActions) totalWeight += action.weight;
  try {
    while (!IsOver()) {
      // Walks the table, taking off each weight that the pick reaches. A pick of 30 passes the 25
      // of TapControl, leaves 5, and stops at TapControlRepeatedly, whose weight is 8. The pick
      // must stay below the total, or the walk would run off the table.
      int pick = m_random.Range(0, totalWeight);
      const WeightedAction* chosen = kActions;
      while (pick >= chosen->weight) pick -= (chosen++)->weight;
      (this->*chosen->action)();
    }
  } catch (const std::exception& error) {
    Report(fmt::format("the game threw: {}", error.what()));
  }
  return m_fault;
}

// Frames left over after a relaunch are played in the new launch, so a caller that holds a point
// or a half-done gesture has to check the launch count itself.
void Monkey::Step(int frames) {
  for (int frame = 0; frame < frames && !IsOver(); ++frame) {
    // A copy, because WatchWindows replaces m_openWindows before WatchWallet asks which windows
    // were open when the frame began.
    const std::set<WindowIds> windowsBefore = m_openWindows;
    m_game.Step();
    ++m_tally.frames;
    Check(windowsBefore);
    if (m_game.engine->WantsToQuit()) Relaunch();
  }
}

// On the same profile, as the player starts it again.
void Monkey::Relaunch() {
  m_game.Quit();
  // Each launch gets its own seed, still fixed by the first: with seed 3, the second launch runs
  // on 4 and the third on 5.
  m_game.seed = m_seed + m_tally.launches;
  ++m_tally.launches;
  m_openWindows.clear();
  // The ledger and the marks of the stage belong to the launch that ended. The holdings and the
  // best stars stay, since the new launch is checked against them.
  m_ledger = {};
  m_isRelaunching = true;
  m_wasInStage = m_wasAtRest = m_wasCleared = false;
  m_game.Start();
}

void Monkey::TapControl() {
  if (const auto point = AnyControlPoint()) return Tap(*point);
  TapAnywhere();
}

// As an impatient player does, while what the first tap set off is still under way.
void Monkey::TapControlRepeatedly() {
  constexpr int kMostTaps = 4;
  const auto point = AnyControlPoint();
  if (!point) return TapAnywhere();
  // The point was found in this launch, so the taps end if one of them makes the game start again.
  const int launch = m_tally.launches;
  for (int taps = m_random.Range(2, kMostTaps + 1); taps > 0 && m_tally.launches == launch;
       --taps) {
    QuickTap(*point);
  }
}

// Takes only controls on the topmost layer that is up or above it: with a window open, the buttons
// of the screen beneath are left out. Gives nothing when no control qualifies or there is no main
// camera, and the callers then tap anywhere.
std::optional<Vec2> Monkey::AnyControlPoint() {
  const Layer top = IsAdCardUp()             ? Layer::AdCard
                    : !m_openWindows.empty() ? Layer::Windows
                                             : Layer::Screen;
  std::vector<const Control*> controls;
  for (const Control* control :
       m_game.engine->GetScene().Root().GetComponentsInChildren<Control>()) {
    const SceneObject& object = control->Object();
    if (object.IsActive() && control->interactable && LayerOf(object) >= top) {
      controls.push_back(control);
    }
  }
  if (controls.empty() || !Camera::Main()) return std::nullopt;
  return Finger::ScreenPointOf(m_random.Pick(controls)->Object());
}

bool Monkey::IsAdCardUp() const {
  // Cards of other kinds do not count as covering the game, so the controls beneath them stay in
  // the choice.
  return std::ranges::any_of(m_game.host.services.ads.Cards(), [](const AdCard& card) {
    return card.kind == AdKind::Interstitial || card.kind == AdKind::Rewarded;
  });
}

void Monkey::TapAnywhere() {
  Tap(AnyPoint());
}

void Monkey::DragOnBoard() {
  const Vec2i cell(m_random.Range(0, MatchDefine::MaxX), m_random.Range(0, MatchDefine::MaxY));
  const auto from = PointOfCell(cell);
  const auto to = PointOfCell(cell + m_random.Pick(kNeighbours));
  // Outside a stage, or where either cell has no board, the drag goes across the screen instead.
  if (!from || !to) return DragAnywhere();
  Drag(*from, *to);
}

// A legal move, often one that a player who wants to win would make, so that the monkey reaches
// the windows that come after a clear and after a fail.
void Monkey::PlayMove() {
  // Draws 0 or 1, so the greedy and the random policy are equally likely.
  const Policy policy = m_random.Range(0, 2) ? Policy::Greedy : Policy::Random;
  const auto move = IsInStage() && WaitsForMove() ? ChooseMove(policy, m_random) : std::nullopt;
  // Only a drag is played here. With no move to make, or one of another kind, a random drag on the
  // board takes its place.
  if (!move || move->kind != PlayerAction::Kind::Drag) return DragOnBoard();
  Drag(HeadlessGame::ScreenPointOfCell(move->cell), HeadlessGame::ScreenPointOfCell(move->target));
}

void Monkey::TapOnBoard() {
  const Vec2i cell(m_random.Range(0, MatchDefine::MaxX), m_random.Range(0, MatchDefine::MaxY));
  const auto point = PointOfCell(cell);
  if (!point) return TapAnywhere();
  Tap(*point);
}

void Monkey::DragAnywhere() {
  Drag(AnyPoint(), AnyPoint());
}

void Monkey::PressBack() {
  // The host's services are offered the key first; if they take it, the game's input never sees
  // it.
  if (m_game.host.services.TakeBackKey()) return Step();
  Input& input = m_game.engine->GetInput();
  input.Push(KeyChanged{Key::Back, true});
  input.Push(KeyChanged{Key::Back, false});
  Step();
}

// As the desktop host does it: the press ends, the game hears that it is paused, no tick runs
// while it is away, and the wall clock moves on.
void Monkey::VisitBackground() {
  m_game.engine->GetInput().Push(FocusLost{});
  Step();
  if (IsOver()) return;
  m_game.engine->paused.Emit(true);
  m_game.host.utcNow += m_random.Pick(kTimesAway);
  // Draws 0 to 3, so one trip in four ends here. The listeners of `quitting` are dropped before
  // Relaunch calls Quit, so they cannot use it for a last save, and the old game is not told that
  // it is resumed.
  if (m_random.Range(0, kTripsForOneEnd) == 0) {
    // The system ends a game in the background without a word: what the game has not kept by
    // now is lost.
    m_game.engine->quitting.Clear();
    return Relaunch();
  }
  m_game.engine->paused.Emit(false);
  Step();
}

void Monkey::Resize() {
  m_game.host.screenSize = m_random.Pick(kScreenSizes);
  Step();
}

void Monkey::WarnOfLowMemory() {
  m_game.engine->memoryUsageChanged.Emit(m_random.Pick(kMemoryWarnings));
  Step();
}

void Monkey::JumpClock() {
  m_game.host.utcNow += m_random.Pick(kClockJumps);
  Step();
}

void Monkey::ToggleNetwork() {
  m_game.host.isNetworkReachable = !m_game.host.isNetworkReachable;
  Step();
}

void Monkey::Wait() {
  constexpr int kMostWaitFrames = 600;
  Step(m_random.Range(1, kMostWaitFrames));
}

void Monkey::Tap(Vec2 point) {
  const int launch = m_tally.launches;
  QuickTap(point);
  // The pause is for the game that was tapped; a game that has just been relaunched does not get
  // it.
  if (m_tally.launches == launch) Step(m_random.Range(1, kMostPauseFrames));
}

// A press and a release, a frame apart.
void Monkey::QuickTap(Vec2 point) {
  const int launch = m_tally.launches;
  m_game.engine->GetInput().Push(PointerPressed{point});
  Step();
  // A new launch never saw the press, so it must not get the release.
  if (IsOver() || m_tally.launches != launch) return;
  m_game.engine->GetInput().Push(PointerReleased{point});
  m_game.engine->GetInput().Push(PointerLeft{});
  Step();
}

void Monkey::Drag(Vec2 from, Vec2 to) {
  const int launch = m_tally.launches;
  const auto isCutShort = [&] { return IsOver() || m_tally.launches != launch; };
  m_game.engine->GetInput().Push(PointerPressed{from});
  Step();
  for (int frame = 1; frame <= kDragFrames && !isCutShort(); ++frame) {
    // The finger moves by equal parts and ends exactly on the target: from x = 100 to x = 400 it
    // passes 200 and 300, then reaches 400.
    const float part = static_cast<float>(frame) / kDragFrames;
    m_game.engine->GetInput().Push(PointerMoved{glm::mix(from, to, part)});
    Step();
  }
  if (isCutShort()) return;
  m_game.engine->GetInput().Push(PointerReleased{to});
  m_game.engine->GetInput().Push(PointerLeft{});
  Step(m_random.Range(1, kMostPauseFrames));
}

Vec2 Monkey::AnyPoint() {
  const Vec2 size = m_game.host.screenSize;
  return {m_random.Range(0.f, size.x), m_random.Range(0.f, size.y)};
}

std::optional<Vec2> Monkey::PointOfCell(Vec2i cell) const {
  if (!IsInStage() || !Camera::Main()) return std::nullopt;
  if (!MatchManager::Instance->GetBoard(cell.x, cell.y)) return std::nullopt;
  return HeadlessGame::ScreenPointOfCell(cell);
}

// The order matters. WatchWindows comes first, as the ledger must know of a new window before it
// judges a change in the wallet. WatchWallet comes before WatchBestStars, as it needs the stars
// from before this frame, and after a wipe it clears them, so that the fall to zero is not taken
// for a fault.
void Monkey::Check(const std::set<WindowIds>& windowsBefore) {
  WatchWindows();
  WatchWallet(windowsBefore);
  WatchBestStars();
  WatchStage();
  WatchWayOn();
}

void Monkey::WatchWindows() {
  std::set<WindowIds> open;
  if (WindowManager::Instance) {
    for (int id = static_cast<int>(WindowIds::none) + 1; id < static_cast<int>(WindowIds::end);
         ++id) {
      if (WindowManager::Instance->IsActive(static_cast<WindowIds>(id))) {
        open.insert(static_cast<WindowIds>(id));
      }
    }
  }
  for (const WindowIds window : open) {
    if (m_openWindows.contains(window)) continue;
    m_ledger.Opened(window);
    ++m_tally.windows;
  }
  // A window that closes restarts the timer as well as one that opens; only a set that stays the
  // same lets it run.
  if (open != m_openWindows) m_windowsChangedAt = m_tally.frames;
  m_openWindows = std::move(open);
}

void Monkey::WatchWallet(const std::set<WindowIds>& windowsBefore) {
  const int rewardsEarned = m_game.host.services.ads.RewardsEarned();
  // The count is stored whether or not it rose, so each rise reaches the ledger once.
  if (std::exchange(m_rewardsEarned, rewardsEarned) < rewardsEarned) {
    m_ledger.EarnedAdReward(m_tally.frames);
  }
  if (!GameManager::Instance || !GameManager::Instance->m_GameData) return;
  const Holdings now = Holdings::Of(*GameManager::Instance->m_GameData);
  // The flag is used up by the first frame of the new launch that has game data, not by the first
  // frame as such. From then on a change is again a matter for the ledger.
  if (std::exchange(m_isRelaunching, false) && m_holdings && now != *m_holdings) {
    return Report(fmt::format("a new launch lost what the last one held: {} became {}",
                              m_holdings->Describe(&now), now.Describe(&*m_holdings)));
  }
  if (m_holdings) {
    WalletChange change;
    change.before = *m_holdings;
    change.after = now;
    // The windows from both ends of the frame are joined, so a purchase that closes its own window
    // in the same frame can still be explained by it.
    change.windows = windowsBefore;
    change.frame = m_tally.frames;
    change.windows.insert(m_openWindows.begin(), m_openWindows.end());
    if (IsInStage()) {
      const int stage = MatchManager::Instance->m_StageIndex;
      change.stage = stage;
      const auto seen = m_bestStars.find(stage);
      // A stage not seen before counts as having no stars, so a first clear with 2 stars goes from
      // 0 to 2.
      change.bestBefore = seen == m_bestStars.end() ? 0 : seen->second;
      change.bestAfter = BestStarsOf(stage);
    }
    const WalletLedger::Verdict verdict = m_ledger.Check(change);
    if (verdict.fault) return Report(*verdict.fault);
    if (verdict.reason == WalletLedger::kWiped) m_bestStars.clear();
  }
  // The first holdings ever seen come straight here and are only the start for later comparisons.
  m_holdings = now;
}

void Monkey::WatchBestStars() {
  if (!GameManager::Instance || !GameManager::Instance->m_GameData) return;
  for (const StageSaveData& record : GameManager::Instance->m_GameData->CachedStages()) {
    // A stage that is new to the map starts at 0, so its first record sets the mark.
    int& best = m_bestStars[record.m_stageIdx];
    if (record.m_bestStartCnt < best) {
      return Report(fmt::format("the best stars of stage {} fell from {} to {}", record.m_stageIdx,
                                best, record.m_bestStartCnt));
    }
    best = record.m_bestStartCnt;
  }
}

// An idle board is checked each time that the stage comes to rest, once the stage has been set up:
// until then the screen shows the last one.
void Monkey::WatchStage() {
  const bool isInStage = IsInStage();
  if (isInStage && !m_wasInStage) ++m_tally.stages;
  // Cleared both on the way in and on the way out, so each visit has to see PrepareGame before its
  // idle board is checked.
  if (isInStage != m_wasInStage) m_hasStageBegun = false;
  m_wasInStage = isInStage;
  if (!isInStage) return;
  if (MatchManager::Instance->m_MatchState == MatchState::PrepareGame) m_hasStageBegun = true;

  const bool isCleared = MatchManager::Instance->m_StepType == StepType::Clear;
  // Counts the step into Clear, not the frames spent there.
  if (isCleared && !m_wasCleared) ++m_tally.clears;
  m_wasCleared = isCleared;

  const bool isAtRest = m_hasStageBegun && WaitsForMove();
  // Only the change to rest sets off the search for faults; a board that waits for 300 frames is
  // searched once.
  if (isAtRest && !m_wasAtRest) {
    const std::vector<std::string> faults = FindIdleBoardFaults();
    if (!faults.empty()) Report(fmt::format("the idle board: {}", fmt::join(faults, "; ")));
  }
  m_wasAtRest = isAtRest;
}

void Monkey::WatchWayOn() {
  if (MayPlayerAct()) m_lastWayOnAt = m_tally.frames;
  const int64_t withoutWayOn = m_tally.frames - m_lastWayOnAt;
  // The place is worked out only for the message, from the most telling sign to the least: no game
  // manager, then the overlay, then the stage.
  if (withoutWayOn > Clock::TicksFor(kLongestWithoutWayOn)) {
    const char* where = !GameManager::Instance                              ? "launch"
                        : Loading::Instance && Loading::Instance->IsShown() ? "busy overlay"
                        : IsInStage()                                       ? "stage"
                                                                            : "screen";
    return Report(fmt::format("no way on for {} s: at the {}", kLongestWithoutWayOn, where));
  }
  // Needed besides the check above, since an open window counts as a way on there, and one that
  // never closes would pass it for ever.
  const int64_t inWindows = m_tally.frames - m_windowsChangedAt;
  if (!m_openWindows.empty() && inWindows > Clock::TicksFor(kLongestInWindows)) {
    Report(fmt::format("no way out of the windows {} in {} s", WindowNames(m_openWindows),
                       kLongestInWindows));
  }
}

// The overlay is asked about before the windows, because it blocks them: an open window beneath it
// is no way on.
bool Monkey::MayPlayerAct() const {
  if (!GameManager::Instance || !WindowManager::Instance) return false;
  if (Loading::Instance && Loading::Instance->IsShown()) return false;
  if (!m_openWindows.empty()) return true;
  if (GameManager::EqualCurrentGameState(GAMESTATE::WorldMap)) return true;
  return IsInStage() && WaitsForMove();
}

// Several checks may fail in one frame, and a throw may follow; the first one reported stays.
void Monkey::Report(std::string what) {
  if (!m_fault) m_fault = Fault{m_tally.frames, std::move(what)};
}
