// Turns plain text into lines of glyphs. This is the engine's front for Pango, which chooses the
// glyphs, orders right-to-left text and knows where each script may break. All lengths are in ems:
// nothing is hinted, so one shaping holds for every size.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/text/text_layout.h"

class Resources;
struct Font;

struct ShapedText {
  struct PlacedGlyph {
    Glyph glyph;
    Vec2 origin;

    bool operator==(const PlacedGlyph&) const = default;
  };

  // The glyphs of one character. Positions count from the left end of the line's baseline.
  struct Cluster {
    size_t textOffset = 0;
    float left = 0;
    float right = 0;
    // A space has neither.
    std::vector<PlacedGlyph> glyphs;
    Rect ink;

    bool operator==(const Cluster&) const = default;
  };

  struct Line {
    std::vector<Cluster> clusters;
    float width = 0;
    Rect ink;

    bool operator==(const Line&) const = default;
  };

  std::vector<Line> lines;
  bool isRightToLeft = false;
  bool lacksGlyphs = false;

  bool operator==(const ShapedText&) const = default;
};

class Shaper {
 public:
  enum class Breaks { BetweenWords, Anywhere };

  // Reached through Resources::Shared. Loads the system's list of fonts, so it is first asked for
  // when a text is drawn or measured. The typefaces that it gives out live as long as it does.
  explicit Shaper(Resources& resources);
  ~Shaper();

  // The text must be valid UTF-8. With no width, lines end only where the text says so.
  ShapedText Shape(const std::string& text, const Font& font, const std::string& language,
                   std::optional<float> width, Breaks breaks);

 private:
  class Pango;

  // Everything that decides a shaping: of the font, only its face.
  struct Request {
    std::string text;
    std::string face;
    std::string language;
    std::optional<float> width;
    Breaks breaks;

    auto operator<=>(const Request&) const = default;
  };

  std::unique_ptr<Pango> m_pango;
  // The same texts come back often, such as a score or a best fit's trial sizes.
  std::map<Request, ShapedText> m_shaped;
};
