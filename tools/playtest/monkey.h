// A player that does anything at all, anywhere: it taps buttons and the screen, drags on the board
// and across the screen, presses back, goes to the background, turns and resizes the screen, warns
// of low memory, moves the clock, and loses and finds the network. When the game quits, or the
// system ends it in the background, it starts again on the same profile.
//
// After every frame it checks three things. The game did not throw. The player has a way on: a
// window is open, the map is shown, or a stage waits for a move, with no busy overlay, and no one
// set of windows stays open for ever. The wallet and the progress changed only as a rule of the
// game explains (wallet_ledger.h), a stage's best stars never fell, and a new launch finds what the
// last one held. Seed and frame count fix the whole run.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>

#include "engine/base/random.h"
#include "playtest/headless_game.h"
#include "playtest/wallet_ledger.h"

struct NamedStage;

class Monkey {
 public:
  // The longest that the player may be left with nothing to do, in game time.
  static constexpr float kLongestWithoutWayOn = HeadlessGame::kPatienceSeconds;
  // The longest that the same windows may stay open while the monkey presses back and taps their
  // buttons.
  static constexpr float kLongestInWindows = 600;

  struct Fault {
    int64_t frame;
    std::string what;
  };

  struct Tally {
    int64_t frames = 0;
    int launches = 0;
    int windows = 0;
    int stages = 0;
    int clears = 0;
  };

  Monkey(Resources& content, uint64_t seed);

  // Begins on a new profile at the splash. With a stage, the profile has cleared all before it,
  // and that stage is in play.
  void Begin(const NamedStage* stage = nullptr);
  // Plays on until the frames are used up or the first fault, which it returns.
  std::optional<Fault> Play(int64_t frames);

  const Tally& Counts() const { return m_tally; }
  const Engine& GetEngine() const { return *m_game.engine; }

 private:
  using Action = void (Monkey::*)();
  struct WeightedAction {
    int weight;
    Action action;
  };
  static const WeightedAction kActions[];

  bool IsOver() const { return m_fault || m_tally.frames >= m_lastFrame; }
  void Step(int frames = 1);
  void Relaunch();

  // The actions.
  void TapControl();
  void TapControlRepeatedly();
  void TapAnywhere();
  void DragOnBoard();
  void PlayMove();
  void TapOnBoard();
  void DragAnywhere();
  void PressBack();
  void VisitBackground();
  void Resize();
  void WarnOfLowMemory();
  void JumpClock();
  void ToggleNetwork();
  void Wait();

  void Tap(Vec2 point);
  void QuickTap(Vec2 point);
  // The middle of a button that is on, on a full-screen ad or on the windows when they are up.
  std::optional<Vec2> AnyControlPoint();
  bool IsAdCardUp() const;
  void Drag(Vec2 from, Vec2 to);
  Vec2 AnyPoint();
  std::optional<Vec2> PointOfCell(Vec2i cell) const;

  // The checks after each frame.
  void Check(const std::set<WindowIds>& windowsBefore);
  void WatchWindows();
  void WatchWallet(const std::set<WindowIds>& windowsBefore);
  void WatchBestStars();
  void WatchWayOn();
  void WatchStage();
  bool MayPlayerAct() const;
  void Report(std::string what);

  HeadlessGame m_game;
  uint64_t m_seed;
  Random m_random;
  WalletLedger m_ledger;
  Tally m_tally;
  int64_t m_lastFrame = 0;
  std::optional<Fault> m_fault;

  std::set<WindowIds> m_openWindows;
  int64_t m_windowsChangedAt = 0;
  int64_t m_lastWayOnAt = 0;
  // As of the last frame; kept over a relaunch, which must find the same.
  std::optional<Holdings> m_holdings;
  bool m_isRelaunching = false;
  int m_rewardsEarned = 0;
  std::map<int, int> m_bestStars;
  bool m_wasInStage = false;
  bool m_wasAtRest = false;
  bool m_hasStageBegun = false;
  bool m_wasCleared = false;
};
