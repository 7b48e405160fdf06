/*
 * Plays a stage as a loop of waiting, choosing and acting. AwaitTurn lets the game settle and says
 * whether the run is over; while it is not, PlayToEnd sends a full jelly monster or makes a move,
 * then waits again. Each action's word is recorded before it is performed, so the list also holds
 * the one that led to a fault.
 */
#include "playtest/bot.h"

#include "game/data/stage.h"
#include "game/items/jelly_mon.h"
#include "game/match/match_manager.h"
#include "game/match/mission_manager.h"
#include "playtest/headless_game.h"
#include "playtest/monster_jump.h"
#include "playtest/player_action.h"
#include "playtest/soundness.h"

// Not the seed itself, or the bot would draw the very numbers that deal the pieces.
Bot::Bot(HeadlessGame& game, Policy policy)
    : m_game(game), m_policy(policy), m_random(Random(game.seed).Next()) {}

RunEnd Bot::PlayToEnd() {
  const int& movesLeft = MatchManager::Instance->m_CSD->limit_Move;
  std::optional<RunEnd> end = AwaitTurn();
  while (!end) {
    const auto jump = m_policy == Policy::Greedy ? ChooseMonsterJump() : std::nullopt;
    if (jump) {
      end = SendMonster(*jump);
      continue;
    }
    const auto move = ChooseMove(m_policy, m_random);
    if (!move) return GiveUp("the stage waits for a move, but there is none");

    // A copy, since movesLeft refers to the live counter. If it was 19 and is 19 again with the
    // stage still waiting, the move was refused.
    const int movesBefore = movesLeft;
    m_actions.push_back(move->Word());
    move->Perform(m_game);
    end = AwaitTurn();
    if (!end && movesLeft == movesBefore) return GiveUp("a legal move was not taken");
  }
  return *end;
}

// It costs no move.
std::optional<RunEnd> Bot::SendMonster(const MonsterJump& jump) {
  m_actions.push_back(jump.choose.Word());
  jump.choose.Perform(m_game);
  if (std::optional<RunEnd> end = AwaitTurn()) return end;

  m_actions.push_back(jump.send.Word());
  jump.send.Perform(m_game);
  if (!JellyMon::JellyMon_Fly) return GiveUp("a full jelly monster was sent, but it did not jump");
  return AwaitTurn();
}

std::optional<RunEnd> Bot::AwaitTurn() {
  if (!m_game.TryAwaitTurn()) return GiveUp("the stage never came back to the player");

  const StepType step = MatchManager::Instance->m_StepType;
  if (step == StepType::Clear) return RunEnd::Win;
  if (step == StepType::Fail) {
    const bool wantsMoves = MissionManager::Instance->m_FailType == FailType::ShufflingOver;
    return wantsMoves ? RunEnd::NoMoves : RunEnd::Loss;
  }
  // Replaces the list, so it is empty while play goes on, and a later GiveUp adds the only fault.
  m_faults = FindIdleBoardFaults();
  return m_faults.empty() ? std::nullopt : std::optional(RunEnd::Stuck);
}

RunEnd Bot::GiveUp(std::string fault) {
  m_faults.push_back(std::move(fault));
  return RunEnd::Stuck;
}
