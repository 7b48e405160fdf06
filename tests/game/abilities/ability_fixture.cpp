/*
 * Fills a board from a sketch, then follows the pieces it began with while an ability runs.
 * `Watch` remembers the piece in each cell before firing and records the first tick at which it is
 * gone; `GoneAt` and `Cleared` read that record, so they need a `Watch` before them.
 */
#include "game/abilities/ability_fixture.h"

#include <functional>

#include "engine/render/sprite_renderer.h"

void AbilityWatchTest::PlayBoard(const Cells& cells, std::string_view settings) {
  std::string sketch;
  for (int y = 0; y < MatchDefine::MaxY; ++y) {
    for (int x = 0; x < MatchDefine::MaxX; ++x) {
      const auto cell = cells.find({x, y});
      sketch += cell == cells.end() ? std::string(1, ColorAt(x, y)) : cell->second;
      sketch += ' ';
    }
    sketch += '\n';
  }
  sketch += "spawn default columns=\n";
  sketch += settings;
  Play(sketch);
}

void SetSwap(Vec2i a, Vec2i b) {
  const MatchManager& match = *MatchManager::Instance;
  Item::Swap_A = match.GetBoard(a.x, a.y)->m_item;
  Item::Swap_B = match.GetBoard(b.x, b.y)->m_item;
}

void AbilityWatchTest::Watch(const std::function<void()>& fire, float seconds) {
  m_goneTick.fill(kNever);
  for (const Board* cell : Match().m_ListBoard) {
    m_pieces[cell->Index()] = cell->m_item;
    // A cell that is empty from the start must not count as cleared, since its empty handle looks
    // like a piece that has gone.
    m_watched[cell->Index()] = cell->m_item != nullptr;
  }
  fire();
  const int ticks = Clock::TicksFor(seconds);
  for (int tick = 0; tick <= ticks; ++tick) {
    // Tick 0 is noted before any step, so a piece that goes at once is timed at 0.
    if (tick > 0) Step();
    Note(tick);
  }
}

void AbilityWatchTest::Note(int tick) {
  for (int i = 0; i < MatchDefine::CellCount; ++i) {
    const Handle<Item>& piece = m_pieces[i];
    if (m_goneTick[i] != kNever || !m_watched[i]) continue;
    // The handle is tested first because the rest reads through it.
    const bool isGone = !piece || !piece->Object().IsActive() ||
                        !piece->m_SpriteRender->Object().IsActive() || piece->m_Board == nullptr;
    if (isGone) m_goneTick[i] = tick;
  }
}

float AbilityWatchTest::GoneAt(int x, int y) const {
  const int tick = m_goneTick[x + MatchDefine::MaxX * y];
  return tick == kNever ? kNever : static_cast<float>(tick) / Clock::kTicksPerSecond;
}

testing::AssertionResult AbilityWatchTest::Cleared(std::string_view picture) const {
  const auto wentAt = [this](int x, int y) { return GoneAt(x, y) == kNever ? "." : "x"; };
  return FitsPicture(picture, "the pieces that went:", wentAt, std::equal_to<>());
}
