// A text that has been set in its box, as plain data. The origin is the middle of the box.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/math.h"

// Cairo's handle of an installed face.
using Typeface = struct _cairo_scaled_font;

struct Glyph {
  Typeface* face = nullptr;
  uint32_t index = 0;

  bool operator==(const Glyph&) const = default;
};

struct TextLayout {
  // What a reader takes for one character: a letter with its marks, a ligature, a syllable.
  struct Character {
    // Takes the flat character to where its vertices now are.
    Affine Placement() const;

    // Of the ink, as it was set.
    Rect box;
    // The corners of the box: lower left, upper left, upper right, lower right. Moving them moves
    // the character, which stays a parallelogram.
    std::array<Vec2, 4> vertices;
    float baseline = 0;
    // From a <color> tag.
    std::optional<Color> color;
  };

  struct PlacedGlyph {
    Glyph glyph;
    Vec2 origin;
    size_t character = 0;
  };

  // An underline, or a stroke through the text.
  struct Rule {
    Rect rect;
    std::optional<Color> color;
  };

  struct Link {
    Rect area;
    std::string address;
  };

  // The visible ones, line by line from left to right.
  std::vector<Character> characters;
  std::vector<PlacedGlyph> glyphs;
  std::vector<Rule> rules;
  std::vector<Link> links;

  // Around the lines.
  Rect bounds;
  int lineCount = 0;
  // What best fit came to.
  int fontSize = 0;
  // Inside the box, with no word broken.
  bool fits = true;
  // No installed face has one of the characters, and a gap stands for it.
  bool lacksGlyphs = false;
};
