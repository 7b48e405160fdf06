// The whole game on the headless host: its real scenes and content, and a throw-away profile that
// lasts from one launch to the next. Tests and the workbench both play through this.
#pragma once

#include <chrono>
#include <functional>
#include <limits>
#include <optional>
#include <string>

#include "engine/engine.h"
#include "engine/io/resources.h"
#include "engine/scene/scene_object.h"
#include "host/headless/finger.h"
#include "host/headless/headless_host.h"

struct Stage;
enum class CashItem;

class HeadlessGame {
 public:
  // Nothing that a sound game does takes longer.
  static constexpr float kPatienceSeconds = 120;

  // The games service knows the content's achievements and leaderboards, and keeps no files.
  explicit HeadlessGame(Resources& content);

  // Starts the game at its splash, quitting the running one first.
  void Start();
  // Starts it, and plays on until the title screen has been left.
  void Launch();
  void Quit();

  void Step(int ticks = 1);
  void StepSeconds(float seconds) { Step(Clock::TicksFor(seconds)); }
  // False when patience runs out first.
  bool TryStepUntil(const std::function<bool()>& condition);
  // Throws when it does.
  void StepUntil(const std::function<bool()>& condition);
  void PressBack();

  // By its path from the scene's root. Throws when there is none.
  SceneObject& At(const std::string& path);

  // Starts a stage from its record, with no tutorial, and plays on until play has begun. Launches
  // the game if it is not running.
  void StartStage(const Stage& stage, int number = 1);
  // Where the cell's middle shows on the screen.
  static Vec2 ScreenPointOfCell(Vec2i cell);
  void DragCell(Vec2i from, Vec2i to);
  void TapCell(Vec2i cell);
  // Presses the booster's button, and then taps the cell.
  void UseBooster(CashItem booster, Vec2i cell);
  // Unlocks every booster and gives the player so many of each, for the stages started next.
  void GiveBoosters(int count);
  // Plays the running tutorial through by the pointer, page by page: its swap, or else its Next
  // button; or only so many pages. Throws when a page's swap is not taken.
  void FollowTutorial(int pages = std::numeric_limits<int>::max());
  // All that the last action set off is over: the stage is shuffling, cleared or failed, or waits
  // for a move with nothing left running.
  static bool IsStageAtRest();
  // Plays on, through any shuffles, until the stage waits for a move or has ended, and no gift or
  // window lies over the board to catch the next drag. False when patience runs out first.
  bool TryAwaitTurn();
  // The reward box is crossing the board, and takes any press on it.
  static bool IsGiftFlying();
  // Some window is open or still closing, and its dim takes any press on the board.
  static bool IsWindowShown();

  uint64_t seed = 1;
  // Told after each tick that Step runs, with the time that the tick took.
  std::function<void(std::chrono::nanoseconds)> afterTick;
  HeadlessHost host;
  std::optional<Engine> engine;
  std::optional<Finger> finger;

 private:
  Resources& m_content;
};
