/*
 * Draws a fixed picture over and over and times it. The art is loaded once; then each frame
 * refills one DrawList from the frame number alone, so equal screen sizes give equal pictures, and
 * the screen paints it. Some frames are painted untimed first, and the rest are timed from end to
 * end. The covered pixels are counted from the last list after the timing, so that counting costs
 * no frame anything.
 */
#include "playtest/bare_frames.h"

#include <chrono>
#include <cmath>
#include <memory>
#include <stdexcept>
#include <string>

#include "engine/render/draw_list.h"
#include "engine/render/sprite.h"
#include "host/desktop/offscreen_screen.h"
#include "playtest/covered_pixels.h"

namespace {

using SteadyClock = std::chrono::steady_clock;

// The picture's own units, which the screen shows whole.
constexpr Vec2 kView{720, 1280};
constexpr int kColumns = 9;
// Nine cells of 78 make a board 702 units wide, which leaves 9 units on either side of the view.
constexpr float kCell = 78;
constexpr int kParticles = 500;

struct BareArt {
  std::unique_ptr<Sprite> background;
  std::unique_ptr<Sprite> floors[2];
  std::vector<std::unique_ptr<Sprite>> pieces;
  std::vector<std::unique_ptr<Sprite>> specks;
};

std::unique_ptr<Sprite> LoadSprite(Resources& content, const std::string& name) {
  auto sprite = Sprite::Load(content, name);
  // Throwing here lets the drawing code dereference each sprite without a check.
  if (!sprite) throw std::runtime_error("the content has no sprite " + name);
  return sprite;
}

BareArt LoadArt(Resources& content) {
  BareArt art;
  art.background = LoadSprite(content, "stage_kitchen");
  art.floors[0] = LoadSprite(content, "floor_light");
  art.floors[1] = LoadSprite(content, "floor_dark");
  for (const char* colour : {"Blue", "Green", "Orange", "Purple", "Red", "Yellow"}) {
    art.pieces.push_back(LoadSprite(content, std::string("piece_") + colour));
    art.specks.push_back(LoadSprite(content, std::string("fx_shard_") + colour + "_A"));
  }
  art.specks.push_back(LoadSprite(content, "fx_puff"));
  return art;
}

Affine Placed(Vec2 position, float degrees = 0) {
  return Affine::FromPlacement(Vec3(position, 0), {0, 0, degrees}, Vec3(1));
}

// 81 floor tiles and a piece on each.
void AddBoard(const BareArt& art, DrawList& list) {
  // The corner comes to (9, 289). Adding half a cell puts the centre of the first one at (48,
  // 328).
  const Vec2 corner = kView * 0.5f - Vec2(kColumns * kCell) * 0.5f;
  for (int row = 0; row < kColumns; ++row) {
    for (int column = 0; column < kColumns; ++column) {
      const Affine cell = Placed(corner + (Vec2(column, row) + 0.5f) * kCell);
      const Sprite& floor = *art.floors[(row + column) % 2];
      list.AddSprite(floor, cell, Rect::AroundPivot(Vec2(kCell)), kWhite);
    }
  }
  // A second pass puts all the floors into the list ahead of all the pieces, instead of
  // alternating the two.
  for (int row = 0; row < kColumns; ++row) {
    for (int column = 0; column < kColumns; ++column) {
      const Affine cell = Placed(corner + (Vec2(column, row) + 0.5f) * kCell);
      // With six pieces, row 0 alternates between 0 and 3 and row 1 between 1 and 4, so no two
      // neighbours along a row or column are alike.
      const Sprite& piece = *art.pieces[(row * 7 + column * 3) % art.pieces.size()];
      list.AddSprite(piece, cell, Rect::AroundPivot(Vec2(kCell * 0.9f)), kWhite);
    }
  }
}

// Specks that circle the board, each on a path and at a size of its own.
void AddParticles(const BareArt& art, int frame, DrawList& list) {
  const Vec2 center = kView * 0.5f;
  for (int i = 0; i < kParticles; ++i) {
    // Each speck is about 137.5 degrees on from the one before, which spreads them round the
    // centre. All turn by 0.02 radians a frame, a full circle in about 314 frames.
    const float turn = static_cast<float>(frame) * 0.02f + static_cast<float>(i) * 2.39996f;
    // The distance runs from 60 to 359, so with half the view's width at 360 no speck's centre
    // leaves the view. The size below runs from 12 to 39 in the same way.
    const float reach = 60 + static_cast<float>((i * 37) % 300);
    const Vec2 position = center + Vec2(std::cos(turn), std::sin(turn)) * reach;
    const float size = 12 + static_cast<float>((i * 13) % 28);
    const Sprite& speck = *art.specks[i % art.specks.size()];
    // Placed takes degrees, and a radian is about 57.3 of them.
    list.AddSprite(speck, Placed(position, turn * 57.3f), Rect::AroundPivot(Vec2(size)),
                   Color(1, 1, 1, 0.8f));
  }
}

void DrawBareFrame(const BareArt& art, int frame, Vec2i screenSize, DrawList& list) {
  list.Reset(screenSize, kBlack);
  list.BeginView({{0, 0}, kView});
  // The larger ratio fills the view both ways and lets the other side stick out. A background of
  // 1000 by 1280 gives 0.72 and 1, so it keeps its size and is 280 units too wide.
  const float cover = std::max(kView.x / art.background->size.x, kView.y / art.background->size.y);
  list.AddSprite(*art.background, Placed(kView * 0.5f),
                 Rect::AroundPivot(art.background->size * cover), kWhite);
  AddBoard(art, list);
  AddParticles(art, frame, list);
}

}  // namespace

BareFrames TimeBareFrames(Resources& content, OffscreenScreen& screen, Vec2i screenSize,
                          int frames) {
  const BareArt art = LoadArt(content);
  DrawList list;
  // The first frames send the textures to the driver.
  constexpr int kWarmFrames = 30;
  for (int frame = 0; frame < kWarmFrames; ++frame) {
    DrawBareFrame(art, frame, screenSize, list);
    screen.PaintAndWait(list);
  }
  BareFrames timed;
  auto lastEnd = SteadyClock::now();
  for (int frame = 0; frame < frames; ++frame) {
    // The numbering goes on from the untimed frames, so the specks move on without a jump.
    DrawBareFrame(art, kWarmFrames + frame, screenSize, list);
    screen.PaintAndWait(list);
    const auto end = SteadyClock::now();
    timed.frameMs.push_back(std::chrono::duration<double, std::milli>(end - lastEnd).count());
    // The next frame starts where this one ended, so filling the list counts as well as painting
    // it, and no time between frames is lost.
    lastEnd = end;
  }
  // The list still holds the last frame painted. A result of 2 would mean that its triangles cover
  // the screen's area twice over.
  timed.screensShaded = CoveredPixels(list) / (screenSize.x * screenSize.y);
  return timed;
}
