#include "engine/text/text_painter.h"

#include <algorithm>

#include "engine/render/draw_list.h"
#include "engine/text/glyph_atlas.h"
#include "engine/text/text_format.h"
#include "engine/text/text_layout.h"

namespace {

// In ems above the baseline.
constexpr float kGradientTop = 0.8f;
constexpr float kGradientBottom = -0.1f;

// One coat of paint over the whole text.
struct Coat {
  Color color;
  // In ems.
  float outline = 0;
  Vec2 offset{};
  // The letters themselves, which alone take the gradient and the colours of tags.
  bool isFace = false;

  Color ColorOf(const std::optional<Color>& tagged) const {
    return isFace && tagged ? WithAlpha(*tagged, tagged->a * color.a) : color;
  }
};

struct Painter {
  void Paint(const Coat& coat) const {
    const float scale = std::max(glm::length(toWorld.xAxis), glm::length(toWorld.yAxis));
    const auto pen = GlyphAtlas::Pen::For(em * scale * list.PixelsPerUnit(), coat.outline);
    for (const TextLayout::PlacedGlyph& glyph : layout.glyphs) PaintGlyph(glyph, coat, pen);

    for (const TextLayout::Rule& rule : layout.rules) {
      const Rect rect{rule.rect.min + (coat.offset - coat.outline) * em,
                      rule.rect.max + (coat.offset + coat.outline) * em};
      list.AddQuad({nullptr, coat.ColorOf(rule.color)}, toWorld, rect, {});
    }
  }

  void PaintGlyph(const TextLayout::PlacedGlyph& glyph, const Coat& coat,
                  GlyphAtlas::Pen pen) const {
    const GlyphAtlas::Picture& picture = atlas.Get(list, glyph.glyph, pen);
    if (!picture.texture) return;

    const TextLayout::Character& character = layout.characters[glyph.character];
    const Affine placement = character.Placement();
    const auto corner = [&](Vec2 fraction) {
      const Vec2 flat = glyph.origin + picture.rect.PointAt(fraction) * em;
      return Vertex{placement.Map(flat) + Vec3(coat.offset * em, 0), picture.uv.PointAt(fraction),
                    coat.isFace ? GradientAt(flat.y - character.baseline) : kWhite};
    };
    static constexpr uint16_t kIndices[] = {0, 1, 2, 2, 1, 3};
    const Vertex corners[] = {corner({0, 0}), corner({1, 0}), corner({0, 1}), corner({1, 1})};
    list.AddTriangles({picture.texture, coat.ColorOf(character.color)}, toWorld, corners, kIndices);
  }

  Color GradientAt(float height) const {
    const float depth = (kGradientTop - height / em) / (kGradientTop - kGradientBottom);
    return glm::mix(style.gradient[0], style.gradient[1], Clamp01(depth));
  }

  DrawList& list;
  GlyphAtlas& atlas;
  const TextLayout& layout;
  const TextStyle& style;
  const Affine& toWorld;
  const float em = static_cast<float>(layout.fontSize);
};

}  // namespace

void PaintText(DrawList& list, GlyphAtlas& atlas, const TextLayout& layout, const TextPaint& paint,
               const Affine& toWorld) {
  const TextStyle& style = paint.style;
  const Painter painter{list, atlas, layout, style, toWorld};
  const auto nominalEm = static_cast<float>(std::max(paint.nominalSize, 1));
  const float outline = style.outlineWidth / nominalEm;
  // What lies under the letters fades sooner, or it would darken them as they turn clear.
  const Color fade = WithAlpha(kWhite, paint.color.a * paint.color.a);

  if (style.shadowOffset != Vec2(0)) {
    const Color color = style.shadowColor.value_or(style.outlineColor);
    painter.Paint({color * fade, outline, style.shadowOffset / nominalEm});
  }
  if (outline > 0) painter.Paint({style.outlineColor * fade, outline});
  painter.Paint({.color = paint.color, .isFace = true});
}
