// Draws a text that has been set: all shadows, then all outlines, then all letters, so that an
// outline never cuts into the neighbour that a letter is joined to.
#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/base/math.h"
#include "engine/render/draw_list.h"
#include "engine/text/glyph_atlas.h"
#include "engine/text/text_format.h"

struct TextLayout;

struct TextPaint {
  const TextStyle& style;
  // The font size that the style's lengths are meant for.
  int nominalSize;
  // Of the letters. Its alpha fades the outline and the shadow too.
  Color color;
};

// The glyphs of one layout as they were last painted: each one's picture and corners, in the
// layout's space. They hold while the style, the pens that the size on the screen picks and the
// atlas's pictures stay, so that a text drawn again is only placed and tinted. A text is drawn in
// every frame, and read from memory that the painting has cooled: so a quad keeps no more than its
// vertices need, and all the coats' quads lie in one block.
struct PaintedGlyphs {
  // A shadow, an outline and the letters.
  static constexpr size_t kMostCoats = 3;

  struct Quad {
    const Texture* texture = nullptr;
    uint32_t character = 0;
    // Of its lower and upper edges above the character's baseline, for the letters' gradient.
    std::array<float, 2> heights{};
    // Maps the unit square onto the glyph's picture: its lower left corner and the edges to the
    // lower right and the upper left, which a placement may turn or slant.
    Vec2 lowerLeft;
    Vec2 across;
    Vec2 up;
    Rect uv;

    Affine ToLayout() const { return {across, up, 1, Vec3(lowerLeft, 0)}; }
  };

  std::span<const GlyphAtlas::Pen> Pens() const { return {pens.data(), coatCount}; }
  std::span<const Quad> CoatQuads(size_t coat) const {
    const uint32_t start = coat == 0 ? 0 : coatEnds[coat - 1];
    return std::span(quads).subspan(start, coatEnds[coat] - start);
  }

  TextStyle style;
  int64_t atlasGeneration = 0;
  // Some character has a colour of its own.
  bool hasTaggedColors = false;
  // One pen and one run of quads for each coat of paint, in the order in which they are drawn.
  size_t coatCount = 0;
  std::array<GlyphAtlas::Pen, kMostCoats> pens{};
  std::array<uint32_t, kMostCoats> coatEnds{};
  std::vector<Quad> quads;
};

void PaintText(DrawList& list, GlyphAtlas& atlas, const TextLayout& layout, const TextPaint& paint,
               const Affine& toWorld, PaintedGlyphs& painted);
