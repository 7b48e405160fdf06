/*
 * Loads the stage, parses the actions and plays them in turn on a headless game, printing the
 * board before the first and after each. When the board does not settle, or no turn comes, play
 * stops and the command returns Fault.
 */
#include "playtest/moves_command.h"

#include <fmt/core.h>

#include "game/match/match_manager.h"
#include "playtest/board_report.h"
#include "playtest/headless_game.h"
#include "playtest/player_action.h"
#include "playtest/screenshot.h"
#include "playtest/soundness.h"
#include "playtest/stage_argument.h"

namespace {

// Prints the board even when it never comes to rest, as that is when it is most wanted, and
// whatever is wrong with it once it waits for a move.
bool SettleAndReport(HeadlessGame& game) {
  const bool isAtRest = game.TryStepUntil(HeadlessGame::IsStageAtRest);
  PrintResult(BoardReport());
  if (isAtRest && MatchManager::Instance->m_StepType == StepType::Wait) {
    // Faults are printed to stderr alone and do not change the exit status.
    for (const std::string& fault : FindIdleBoardFaults()) fmt::print(stderr, "fault: {}\n", fault);
  }
  return isAtRest;
}

bool PlayAndReport(HeadlessGame& game, const std::vector<PlayerAction>& actions) {
  if (!SettleAndReport(game)) return false;
  for (const PlayerAction& action : actions) {
    if (!game.TryAwaitTurn()) return false;
    if (MatchManager::Instance->m_StepType == StepType::Wait) action.Perform(game);
    if (!SettleAndReport(game)) return false;
  }
  return true;
}

}  // namespace

ExitStatus MovesCommand::Run(const CommonOptions& common) const {
  Resources content(common.contentFolder);
  const NamedStage played = LoadNamedStage(content, stage);
  std::vector<PlayerAction> script;
  // Every word is parsed before the game is created, so a malformed one is refused with nothing
  // played.
  for (const std::string& word : actions) script.push_back(PlayerAction::Parse(word));

  constexpr int kBoostersInHand = 9;
  HeadlessGame game(content);
  game.seed = common.seed;
  game.GiveBoosters(kBoostersInHand);
  game.StartStage(played.record, played.number);
  const bool isSound = PlayAndReport(game, script);
  if (!isSound) fmt::print(stderr, "error: the stage never came back to the player\n");
  // Drawn after a failed run too, where the picture shows the state in which play stopped.
  if (!shotPath.empty()) SavePng(Screenshot(*game.engine), shotPath);
  return isSound ? ExitStatus::Sound : ExitStatus::Fault;
}
