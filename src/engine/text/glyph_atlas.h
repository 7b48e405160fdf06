// The pictures of glyphs, white, each drawn once for a size and an outline and then kept in a few
// textures. When those fill up it starts afresh, but never under a picture that is being drawn.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <unordered_map>
#include <vector>

#include "engine/base/worker_thread.h"
#include "engine/text/text_layout.h"

class DrawList;
class Resources;
class Texture;

class GlyphAtlas {
 public:
  // How a glyph is drawn. There are few of these, so a text that grows or shrinks finds its
  // pictures again.
  struct Pen {
    // For a text whose em covers that many pixels of the screen. The outline is in ems.
    static Pen For(float screenPixelsPerEm, float outline);
    bool operator==(const Pen&) const = default;

    int pixelsPerEm = 0;
    int outlineSteps = 0;
  };

  struct Picture {
    // Null when there was no room.
    const Texture* texture = nullptr;
    // In ems from the glyph's origin.
    Rect rect;
    Rect uv;
  };

  // Reached through Resources::Shared.
  explicit GlyphAtlas(Resources& resources);
  ~GlyphAtlas();

  // With an outline, the picture is the whole glyph grown by it. It holds until the list is reset,
  // and after that for as long as the generation stays.
  const Picture& Get(const DrawList& list, Glyph glyph, Pen pen);
  // Draws the pictures that Get will be asked for, the glyphs in each pen in turn, and that it
  // lacks. Several are drawn side by side, and all are placed as Get would have placed them.
  void Prepare(const DrawList& list, std::span<const TextLayout::PlacedGlyph> glyphs,
               std::span<const Pen> pens);
  // Tells the pictures that Get gives now from those before each fresh start, of any atlas. The
  // atlas may start afresh here, as in Get, when the list shows a picture it has not seen.
  int64_t Generation(const DrawList& list);

 private:
  class Page;

  struct Key {
    Glyph glyph;
    Pen pen;

    bool operator==(const Key&) const = default;
  };

  struct KeyHash {
    size_t operator()(const Key& key) const;
  };

  struct Drawing;

  Picture Add(const Key& key);
  Picture Place(const Drawing& drawing);
  // Each on whichever of the helpers and this thread is free first.
  void DrawAll(std::span<Drawing> drawings);

  std::vector<std::unique_ptr<Page>> m_pages;
  std::unordered_map<Key, Picture, KeyHash> m_pictures;
  static inline int64_t s_generations = 0;

  // Beside the calling thread. Glyphs seldom come more than a dozen at a time.
  std::array<WorkerThread, 3> m_helpers;
  int64_t m_frame = 0;
  int64_t m_generation = ++s_generations;
};
