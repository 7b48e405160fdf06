// How a text is set (TextFormat) and how it is painted (TextStyle). Lengths are canvas units on a
// canvas and art units in the world. In a scene file the fields of both stand beside "text", under
// the names they have here.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "engine/base/math.h"

class Fields;
struct Font;

// A right-to-left text keeps the side of the box that it is given; only its lines change sides
// among themselves.
enum class TextAlign { Left, Center, Right };
enum class TextVerticalAlign { Top, Middle, Bottom };

struct TextFormat {
  void Describe(Fields& field);
  bool operator==(const TextFormat&) const = default;

  // A text that names none gets the default font when it is created.
  const Font* font = nullptr;
  // A line is 1.2 times as high.
  int fontSize = 30;
  TextAlign align = TextAlign::Center;
  TextVerticalAlign verticalAlign = TextVerticalAlign::Middle;
  bool wrap = true;
  // Multiplies the distance between lines.
  float lineSpacing = 1;

  // Takes the largest size at which the text fits its box with every word whole.
  bool bestFit = false;
  int minSize = 10;
  // 0 stands for fontSize.
  int maxSize = 0;

  // For a text that is always in one language. Empty follows Engine::textLanguage.
  std::string language;
};

// Lengths hold at the format's fontSize, and shrink with a text that is made to fit.
struct TextStyle {
  void Describe(Fields& field);
  bool operator==(const TextStyle&) const = default;

  float outlineWidth = 0;
  Color outlineColor = kBlack;
  // No offset, no shadow.
  Vec2 shadowOffset;
  // With none, the shadow has the outline's colour and makes the letters look thick.
  std::optional<Color> shadowColor;
  // Multiplies the text's colour at the top and at the bottom of each line.
  std::array<Color, 2> gradient{kWhite, kWhite};
};
