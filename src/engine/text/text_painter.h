// Draws a text that has been set: all shadows, then all outlines, then all letters, so that an
// outline never cuts into the neighbour that a letter is joined to.
#pragma once

#include "engine/base/math.h"

class DrawList;
class GlyphAtlas;
struct TextLayout;
struct TextStyle;

struct TextPaint {
  const TextStyle& style;
  // The font size that the style's lengths are meant for.
  int nominalSize;
  // Of the letters. Its alpha fades the outline and the shadow too.
  Color color;
};

void PaintText(DrawList& list, GlyphAtlas& atlas, const TextLayout& layout, const TextPaint& paint,
               const Affine& toWorld);
