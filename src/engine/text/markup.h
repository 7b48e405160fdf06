// Takes the tags out of a text: <color=#rrggbb>, <s> (struck through) and <a href=address>, each
// with its closing tag. They nest. Any other tag, and one that lacks its partner, stays in the text
// as it was written, and bytes that are not UTF-8 become replacement characters.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"

struct Marks {
  std::optional<Color> color;
  bool isStruck = false;
  std::optional<std::string> link;
};

class MarkedText {
 public:
  explicit MarkedText(std::string_view source);

  const std::string& Plain() const { return m_plain; }
  // What holds for the character at that byte of the plain text.
  const Marks& MarksAt(size_t offset) const;

 private:
  struct Span {
    size_t start = 0;
    Marks marks;
  };

  std::string m_plain;
  std::vector<Span> m_spans{1};
};
