// A fixture with the whole game on the headless host.
#pragma once

#include "playtest/headless_game.h"
#include "support/engine_test.h"

// A base of its own, so that the content outlives the game.
struct TestContent {
  Resources resources{DataFolder()};
};

class GameTest : public testing::Test, protected TestContent, protected HeadlessGame {
 protected:
  GameTest() : HeadlessGame(resources) {}
};
