/*
 * Drives one game from its first launch through stage after stage, by waiting for a screen or
 * window and then tapping a control on it. Play loops over the stages, and PlayAttempt over the
 * continues within one attempt, with a new Bot for each stretch of play. Each step relies on the
 * one before having left the game on the expected screen, so the order of waits and taps matters.
 * Faults are thrown as exceptions and end the campaign.
 */
#include "playtest/campaign.h"

#include <fmt/core.h>

#include "engine/text/text.h"
#include "game/core/game_manager.h"
#include "game/data/local_text.h"
#include "game/match/match_manager.h"
#include "game/ui/map/stage_item.h"
#include "game/ui/map/stage_item_manager.h"
#include "game/ui/windows/base_window.h"
#include "game/ui/windows/window_manager.h"
#include "playtest/bot.h"
#include "playtest/resident_memory.h"

namespace {

using enum WindowIds;

// Buttons take no press until a window's or the map's opening clip is over.
constexpr float kOpeningSeconds = 1;
// The text of the continue window's price when it costs nothing.
constexpr int kFreePriceText = 46;

WindowManager& Windows() {
  return *WindowManager::Instance;
}

MatchManager& Match() {
  return *MatchManager::Instance;
}

bool IsOnScreen(GAMESTATE screen) {
  return GameManager::EqualCurrentGameState(screen);
}

// Call it once the window is active, as the callers here do. A path that is not found throws,
// naming the window and the path.
SceneObject& Control(WindowIds window, const std::string& path) {
  SceneObject* control = Windows().GetWindow(window)->Object().Find(path);
  if (!control) throw std::runtime_error(fmt::format("{} has no {}", EnumName(window), path));
  return *control;
}

}  // namespace

Campaign::Campaign(Resources& content, uint64_t seed, int mostAttempts)
    : m_mostAttempts(mostAttempts), m_game(content) {
  m_game.seed = seed;
}

void Campaign::Play(int lastStage, const std::function<void(const StageRecord&)>& cleared) {
  // The first launch goes straight to the first stage.
  m_game.Start();
  m_game.StepUntil([] { return IsOnScreen(GAMESTATE::ThreeMatch); });
  for (int stage = 1; stage <= lastStage; ++stage) {
    // Stage 1 is already on screen after the launch; the later ones start from the map, where the
    // result window's Exit leads.
    if (stage > 1) TapStageOnMap(stage);
    StageRecord record{.stage = stage};
    while (!PlayAttempt(record)) {
      // Tested after a failed attempt and before Replay is tapped: with a limit of 40, the 40th
      // fail throws, and Replay is tapped 39 times at most.
      if (record.attempts == m_mostAttempts) {
        throw std::runtime_error(fmt::format("{} attempts did not clear it", m_mostAttempts));
      }
      TapWhenOpen(game_over_window, "Panel/Replay");
    }
    // Tapping the map proves only that some stage opened, so the index is compared before the
    // clear is recorded.
    if (Match().m_StageIndex != stage) {
      throw std::runtime_error(fmt::format("stage {} was played instead", Match().m_StageIndex));
    }
    m_game.StepUntil([] { return Windows().IsActive(game_result_window); });
    record.residentMb = ResidentMegabytes();
    cleared(record);
    TapWhenOpen(game_result_window, "Panel/Exit");
  }
}

void Campaign::TapWhenOpen(WindowIds window, const std::string& path) {
  m_game.StepUntil([window] { return Windows().IsActive(window); });
  m_game.StepSeconds(kOpeningSeconds);
  m_game.finger->Tap(Control(window, path));
}

// A window that the map opens by itself, such as a daily gift, is closed as a player would.
void Campaign::CloseWindowsOnMap() {
  for (int id = static_cast<int>(none) + 1; id < static_cast<int>(WindowIds::end); ++id) {
    const auto window = static_cast<WindowIds>(id);
    if (!Windows().IsActive(window)) continue;
    m_game.StepSeconds(kOpeningSeconds);
    m_game.finger->Tap(Control(window, "Panel/Close"));
    m_game.StepSeconds(kOpeningSeconds);
  }
}

void Campaign::TapStageOnMap(int stage) {
  m_game.StepUntil([] { return IsOnScreen(GAMESTATE::WorldMap); });
  m_game.StepSeconds(kOpeningSeconds);
  CloseWindowsOnMap();
  StageItem* button = StageItemManager::Instance->FindStageToStageIndex(stage);
  if (!button) throw std::runtime_error(fmt::format("the map does not show stage {}", stage));
  m_game.finger->Tap(*button->Object().Find("Spot"));
  m_game.StepUntil([] { return IsOnScreen(GAMESTATE::ThreeMatch); });
}

// The mission window is closed by a tap, play begins, and the stage's tutorial is followed.
void Campaign::BeginPlay() {
  TapWhenOpen(mission_window, "Panel");
  m_game.StepUntil([] { return Match().m_MatchState == MatchState::Playing; });
  m_game.FollowTutorial();
}

bool Campaign::PlayAttempt(StageRecord& record) {
  ++record.attempts;
  BeginPlay();
  for (int continues = 0;; ++continues) {
    // A bot's run ends at the first fail, so each continue needs a new one. Only a win or a stuck
    // stage leaves from here; both kinds of fail go on to the continue window.
    switch (Bot(m_game, Policy::Greedy).PlayToEnd()) {
      case RunEnd::Win: return true;
      case RunEnd::Stuck: throw std::runtime_error("the stage got stuck");
      case RunEnd::Loss:
      case RunEnd::NoMoves: break;
    }
    m_game.StepUntil([] { return Windows().IsActive(game_continue_window); });
    // The count is tested first, because TakeFreeContinue taps the button when it finds one. With
    // a limit of 3, the fourth offer is turned down untouched, after four stretches of play.
    if (continues == kMostContinues || !TakeFreeContinue()) {
      TapWhenOpen(game_continue_window, "Panel/End");
      return false;
    }
    // Adds up over all attempts at the stage, while the local count starts again at 0 with each
    // attempt.
    ++record.continues;
    m_game.StepUntil([] { return Match().m_MatchState == MatchState::Playing; });
  }
}

// Early stages price a continue as free; later ones first offer one for an advertisement.
bool Campaign::TakeFreeContinue() {
  m_game.StepSeconds(kOpeningSeconds);
  SceneObject& forAd = Control(game_continue_window, "Panel/Free");
  SceneObject& priced = Control(game_continue_window, "Panel/Price");
  const Text* price = Control(game_continue_window, "Panel/Price/Label").GetComponent<Text>();
  if (forAd.IsActive()) {
    m_game.finger->Tap(forAd);
  } else if (priced.IsActive() && price && price->GetText() == LocalText(kFreePriceText)) {
    m_game.finger->Tap(priced);
  } else {
    // Nothing has been tapped here, so the window is still open for PlayAttempt to tap End.
    return false;
  }
  return true;
}
