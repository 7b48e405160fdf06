// What a text on a canvas (Text) and one in the world (TextMesh) have in common: the words, which
// may hold tags (markup.h), their format and their style. Changing any of them is nearly free. The
// text is set only when it is drawn or measured, so a run that does neither loads no font.
#pragma once

#include <optional>
#include <string>

#include "engine/text/text_format.h"
#include "engine/text/text_layout.h"
#include "engine/text/text_painter.h"

class DrawList;

class TextBlock {
 public:
  const std::string& GetText() const { return m_text; }
  void SetText(std::string text);

  // The text as it is drawn now: whether it fits, at what size, and where its characters are. It
  // depends on the installed fonts, so nothing that decides play may ask.
  const TextLayout& Layout() const;

  TextFormat format;
  TextStyle style;

 protected:
  ~TextBlock() = default;

  // A side that is 0 sets no limit.
  virtual Vec2 BoxSize() const = 0;
  // May move the characters of each new layout.
  virtual void Finish(TextLayout&) const {}
  void DiscardLayout() { m_cache.reset(); }

  void DescribeText(Fields& field);
  void TakeDefaultFont();
  // `toWorld` maps the layout, whose origin is the middle of the box.
  void DrawText(DrawList& list, const Affine& toWorld, Color color) const;

 private:
  struct Cache {
    TextFormat format;
    std::string gameLanguage;
    Vec2 box;
    TextLayout layout;
    PaintedGlyphs painted;
  };

  std::string m_text;
  mutable std::optional<Cache> m_cache;
};
