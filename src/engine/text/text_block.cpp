/*
 * Keeps a text together with its layout, which is set when first needed and again once the format,
 * the game's language or the box differs from the cached ones. Drawing takes the layout from there
 * and paints it through the shared glyph atlas.
 */
#include "engine/text/text_block.h"

#include <mutex>

#include "engine/engine.h"
#include "engine/io/resources.h"
#include "engine/text/font.h"
#include "engine/text/glyph_atlas.h"
#include "engine/text/shaper.h"
#include "engine/text/text_painter.h"
#include "engine/text/typesetting.h"

namespace {

// Texts may be drawn on two threads at once. They take turns at what all of them share: the fonts,
// the shaper and the glyph atlas.
std::mutex g_sharedByTexts;

}  // namespace

void TextBlock::SetText(std::string text) {
  if (text == m_text) return;
  m_text = std::move(text);
  // Layout does not compare the text, so without this it would return the old one.
  DiscardLayout();
}

const TextLayout& TextBlock::Layout() const {
  const std::string& language = TheEngine().textLanguage;
  const Vec2 box = BoxSize();
  if (m_cache && m_cache->format == format && m_cache->gameLanguage == language &&
      m_cache->box == box) {
    return m_cache->layout;
  }

  Resources& resources = TheEngine().GetResources();
  TextFormat complete = format;
  if (!complete.font) complete.font = &Font::Default(resources);
  if (complete.language.empty()) complete.language = language;

  TextLayout layout = Typeset(resources.Shared<Shaper>(), m_text, complete, box);
  Finish(layout);
  // Keeps the format as it was set, not the completed copy: with no font set, the completed one
  // would never match on the next call.
  m_cache = {format, language, box, std::move(layout), {}};
  return m_cache->layout;
}

void TextBlock::DescribeText(Fields& field) {
  field("text", m_text);
  format.Describe(field);
  style.Describe(field);
}

void TextBlock::TakeDefaultFont() {
  if (!format.font) format.font = &Font::Default(TheEngine().GetResources());
}

void TextBlock::DrawText(DrawList& list, const Affine& toWorld, Color color) const {
  if (m_text.empty() || color.a <= 0 || toWorld.IsFlat()) return;
  // Held until the painting is done, since Layout may use the shaper. Layout must also run before
  // m_cache is read, because it fills it.
  const std::scoped_lock lock(g_sharedByTexts);
  GlyphAtlas& atlas = TheEngine().GetResources().Shared<GlyphAtlas>();
  const TextLayout& layout = Layout();
  PaintText(list, atlas, layout, {style, format.fontSize, color}, toWorld, m_cache->painted);
}
