// The states that a stage in play can be in.
#pragma once

enum class MatchState { PrepareGame, Playing, Shuffling, BonusTime, GameClear, GameFail };

// What a touch on the board does.
enum class TouchState { Switching, CashItemUse, JellyMonDrop, NotTouch };

// In the order in which they run after a move, from Matching on.
enum class StepType {
  Wait,
  Shuffling,
  Matching,
  TimeBomb,
  IceCream,
  ConveyerBelt,
  Chameleon,
  MagicColor,
  BearJump,
  BearSpawn,
  Mission,
  Clear,
  Fail
};

enum class FailType { None, Limit_Move, TimeBombOver, ShufflingOver };

// More moves with none, one or two special pieces: when the moves ran out, or a time bomb did.
enum class GameContinueType {
  MovePlus,
  MovePlus_Item1,
  MovePlus_Item2,
  Bomb_MovePlus,
  Bomb_MovePlus_Item1,
  Bomb_MovePlus_Item2
};
