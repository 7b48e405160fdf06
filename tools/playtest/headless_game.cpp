/*
 * Drives one running game from the calling code: waits step the host tick by tick until a
 * condition on the game's own singletons holds. Start builds the engine and then the finger on top
 * of it, so whatever presses, drags or looks up an object needs a started game; only StartStage
 * and GiveBoosters launch one by themselves. Dragging or tapping a cell adds no wait for the board
 * to settle, so a caller that plays several moves puts TryAwaitTurn between them.
 */
#include "playtest/headless_game.h"

#include "engine/input/input.h"
#include "engine/io/settings.h"
#include "engine/scene/scene.h"
#include "game/abilities/ability_manager.h"
#include "game/board/board.h"
#include "game/core/game_manager.h"
#include "game/core/player_asset_manager.h"
#include "game/data/game_data.h"
#include "game/data/stage.h"
#include "game/game_components.h"
#include "game/items/jelly_mon.h"
#include "game/match/match_manager.h"
#include "game/ui/hud/reward_box.h"
#include "game/ui/hud/ui_three_match.h"
#include "game/ui/tutorial/tutorial_info.h"
#include "game/ui/tutorial/tutorial_manager.h"
#include "game/ui/windows/window_manager.h"

HeadlessGame::HeadlessGame(Resources& content) : m_content(content) {
  host.services.games.Configure(content.Shared<Settings>().Section<GamesSettings>("games"), "");
}

void HeadlessGame::Start() {
  // An engine that is already there is destroyed before the new one is built, so two never share
  // the host. The seed is handed over here and must be set before.
  engine.emplace(host, m_content, seed);
  finger.emplace(host, *engine);
  // The scene's objects are made of these component types, so they are registered before the load.
  AddGameComponents(engine->GetComponentTypes());
  engine->GetScene().Load("Splash");
}

void HeadlessGame::Step(int ticks) {
  // Without a listener the host gets the whole count at once. With one, the ticks run singly so
  // that each can be timed, and the listener's own work stays out of the measured time.
  if (!afterTick) return host.Step(*engine, ticks);
  for (int i = 0; i < ticks; ++i) {
    const auto start = std::chrono::steady_clock::now();
    host.Step(*engine);
    afterTick(std::chrono::steady_clock::now() - start);
  }
}

void HeadlessGame::Launch() {
  Start();
  StepUntil([] {
    return GameManager::EqualCurrentGameState(GAMESTATE::WorldMap) ||
           GameManager::EqualCurrentGameState(GAMESTATE::ThreeMatch);
  });
  Step();
}

void HeadlessGame::Quit() {
  // The finger was built on the engine, so it goes first. The host stays, and with it the profile.
  finger.reset();
  engine.reset();
}

bool HeadlessGame::TryStepUntil(const std::function<bool()>& condition) {
  // The condition is tested before each tick and once more after the last, so one that already
  // holds costs no tick. With a patience of 3 ticks it would be tested four times around three
  // steps.
  for (int ticksLeft = Clock::TicksFor(kPatienceSeconds); !condition(); --ticksLeft) {
    if (ticksLeft == 0) return false;
    Step();
  }
  return true;
}

void HeadlessGame::StepUntil(const std::function<bool()>& condition) {
  if (!TryStepUntil(condition)) throw std::runtime_error("the game never came to what was awaited");
}

void HeadlessGame::PressBack() {
  // A back key that the host's services take is not passed on to the engine. Otherwise the press
  // and the release are both queued before the single step.
  if (host.services.TakeBackKey()) return Step();
  engine->GetInput().Push(KeyChanged{Key::Back, true});
  engine->GetInput().Push(KeyChanged{Key::Back, false});
  Step();
}

SceneObject& HeadlessGame::At(const std::string& path) {
  SceneObject* object = engine->GetScene().Root().Find(path);
  if (!object) throw std::runtime_error("there is no object " + path);
  return *object;
}

void HeadlessGame::StartStage(const Stage& stage, int number) {
  if (!engine) Launch();
  MatchManager& match = *MatchManager::Instance;
  WindowManager::Instance->CloseAll();
  GameManager::Instance->SetGameState(GAMESTATE::ThreeMatch);
  match.m_DataSet = 1;
  match.m_StageIndex = number;
  match.SetBackground(number);
  // The match gets a copy of its own, so the caller can start the same record again.
  match.StartGame(std::make_unique<Stage>(stage));
  StepUntil([&] { return match.m_MatchState != MatchState::PrepareGame; });
}

Vec2 HeadlessGame::ScreenPointOfCell(Vec2i cell) {
  return Finger::ScreenPointOf(MatchManager::Instance->GetBoard(cell.x, cell.y)->Object());
}

void HeadlessGame::DragCell(Vec2i from, Vec2i to) {
  finger->Drag(ScreenPointOfCell(from), ScreenPointOfCell(to));
}

void HeadlessGame::TapCell(Vec2i cell) {
  finger->Tap(ScreenPointOfCell(cell));
}

void HeadlessGame::UseBooster(CashItem booster, Vec2i cell) {
  finger->Tap(*UI_ThreeMatch::Instance->m_cashItem[static_cast<int>(booster)]);
  TapCell(cell);
}

void HeadlessGame::GiveBoosters(int count) {
  if (!engine) Launch();
  GameAsset& wallet = GameManager::Instance->m_GameData->gameAsset;
  // ITEM_IDX_MAX is one past the last booster.
  for (int booster = PlayerAssetManager::ITEM_IDX_MIN; booster < PlayerAssetManager::ITEM_IDX_MAX;
       ++booster) {
    wallet.SetItemCover(booster, false);
    PlayerAssetManager::Instance().UpdateItem(booster, count);
  }
}

void HeadlessGame::FollowTutorial(int pages) {
  const TutorialManager& tutorial = *TutorialManager::Instance;
  const auto isPageUp = [&] { return !tutorial.isTutorial || tutorial.isDirty; };
  // The wait for a page runs before the first one and again after each, before the count drops.
  // With `pages` at 1, the next page is therefore already up on return, or the tutorial is over.
  for (StepUntil(isPageUp); tutorial.isTutorial && pages > 0; StepUntil(isPageUp), --pages) {
    StepUntil([&] { return IsStageAtRest(); });
    const int shown = tutorial.CurrentInfoIndex;
    const auto touches = tutorial.CurrentInfo->TouchCells();
    // Two or more cells to touch mean a swap of the first two; with fewer, the page is passed by
    // its button.
    if (touches.size() >= 2) {
      DragCell(touches[0]->Cell(), touches[1]->Cell());
    } else {
      finger->Tap(*tutorial.Btn_Next);
    }
    // A swap that is not taken leaves the index as it was, so this wait runs out and throws.
    StepUntil([&] { return !tutorial.isTutorial || tutorial.CurrentInfoIndex != shown; });
  }
}

namespace {

// A cell that something on its way to it holds, such as a piece that an ad's gift sends flying in.
bool IsClaimed(const Board* cell) {
  return cell->IsItemBrusting || cell->IsDropAnim;
}

}  // namespace

bool HeadlessGame::IsStageAtRest() {
  const MatchManager& match = *MatchManager::Instance;
  const StepType step = match.m_StepType;
  // These steps count as rest at once, with no look at the cells. A caller that wants to move must
  // rule out Shuffling itself, as TryAwaitTurn does.
  if (step == StepType::Shuffling || step == StepType::Clear || step == StepType::Fail) return true;
  return step == StepType::Wait && !match.isSwitching && !JellyMon::JellyMon_Fly &&
         !AbilityManager::Instance->IsBusy() && !UI_ThreeMatch::Instance->IsCashItemPlaying() &&
         std::ranges::none_of(match.m_ListBoard, &Board::IsBusy) &&
         std::ranges::none_of(match.m_ListBoard, IsClaimed);
}

bool HeadlessGame::TryAwaitTurn() {
  return TryStepUntil([] {
    const StepType step = MatchManager::Instance->m_StepType;
    // A window matters only while the stage waits for a move: a cleared stage with a window open
    // ends the wait, but a flying gift holds it up in either case.
    return IsStageAtRest() && step != StepType::Shuffling && !IsGiftFlying() &&
           !(step == StepType::Wait && IsWindowShown());
  });
}

bool HeadlessGame::IsWindowShown() {
  const WindowManager& windows = *WindowManager::Instance;
  for (int id = static_cast<int>(WindowIds::none) + 1; id < static_cast<int>(WindowIds::end);
       ++id) {
    if (windows.IsActive(static_cast<WindowIds>(id))) return true;
  }
  return false;
}

bool HeadlessGame::IsGiftFlying() {
  // With no reward box in existence, no gift is flying.
  return RewardBox::Instance && RewardBox::Instance->IsFlying();
}
