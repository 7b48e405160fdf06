/*
 * Checks which textures the world map asks to have warmed for the stage that Play would start, by
 * drawing into a draw list and comparing its warmed textures in order.
 */
#include "game/ui/map/next_stage_pictures.h"

#include <gmock/gmock.h>

#include "engine/render/draw_list.h"
#include "engine/render/sprite.h"
#include "game/core/game_manager.h"
#include "game/ui/map/stage_item_manager.h"
#include "game/ui/windows/window_manager.h"
#include "sketch/sketch.h"
#include "support/game_test.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class NextStagePicturesTest : public GameTest {
 protected:
  NextStagePicturesTest() {
    Launch();
    GameManager::Instance->SetGameState(GAMESTATE::WorldMap);
    WindowManager::Instance->CloseAll();
    Step();
  }

  const Texture* TextureOf(const std::string& sprite) {
    return resources.Get<Sprite>(sprite).texture;
  }
  // The list is new on each call, so the result holds the textures of this one draw and nothing
  // from an earlier one.
  std::vector<const Texture*> Warmed() {
    DrawList list;
    engine->Draw(list);
    return list.Warmed();
  }
};

// Stages 1 to 10 share the first background, 11 to 20 the second, and so on.
TEST_F(NextStagePicturesTest, TheMapWarmsTheBoardAndTheBackgroundOfTheStageThatPlayStarts) {
  const Texture* board = TextureOf("field_rim");
  // Play starts the stage after CompleteStage: 9 gives stage 10, the last on the first background,
  // and 10 gives stage 11, the first on the second.
  StageItemManager::Instance->CompleteStage = 9;
  EXPECT_THAT(Warmed(), ElementsAre(board, TextureOf("stage_kitchen")));
  StageItemManager::Instance->CompleteStage = 10;
  EXPECT_THAT(Warmed(), ElementsAre(board, TextureOf("stage_orchard")));
}

TEST_F(NextStagePicturesTest, NothingIsWarmedOnceTheStageShows) {
  StartStage(SketchStage("G R B\nB Y G\nY G R\nmoves 30\n"));
  EXPECT_THAT(Warmed(), IsEmpty());
}

}  // namespace
