/*
 * Paints a set text in up to three coats, one whole coat after another. PaintText picks a pen for
 * each coat, has Repaint renew the kept quads if pens, style or atlas generation have changed, and
 * lets Paint place and tint them. The caller must hand in the quads of the same layout and nominal
 * size, as neither is compared. Coats measure in ems, which the layout's font size turns into
 * layout units.
 */
#include "engine/text/text_painter.h"

#include <algorithm>
#include <array>
#include <span>

#include "engine/text/text_layout.h"

namespace {

// In ems above the baseline.
constexpr float kGradientTop = 0.8f;
constexpr float kGradientBottom = -0.1f;
constexpr size_t kMostCoats = PaintedGlyphs::kMostCoats;

// One coat of paint over the whole text.
struct Coat {
  Color color;
  // In ems.
  float outline = 0;
  Vec2 offset{};
  // The letters themselves, which alone take the gradient and the colours of tags.
  bool isFace = false;

  Color ColorOf(const std::optional<Color>& tagged) const {
    // Alphas multiply, so a fading text takes its tagged letters along: a tag at 0.5 in a text at
    // 0.5 gives 0.25.
    return isFace && tagged ? WithAlpha(*tagged, tagged->a * color.a) : color;
  }
};

// Shadow, outline and letters, those of them that the style has.
class Coats {
 public:
  explicit Coats(const TextPaint& paint) {
    const TextStyle& style = paint.style;
    // At least 1, as it divides. An outline of 3 meant for size 30 is 0.1 em, and so 2 units in a
    // text that best fit set at 20.
    const auto nominalEm = static_cast<float>(std::max(paint.nominalSize, 1));
    const float outline = style.outlineWidth / nominalEm;
    // What lies under the letters fades sooner, or it would darken them as they turn clear.
    const Color fade = WithAlpha(kWhite, paint.color.a * paint.color.a);

    if (style.shadowOffset != Vec2(0)) {
      const Color color = style.shadowColor.value_or(style.outlineColor);
      // The shadow takes the outline's width too. At a text alpha of 0.5 its fade is 0.25.
      Add({color * fade, outline, style.shadowOffset / nominalEm});
    }
    if (outline > 0) Add({style.outlineColor * fade, outline});
    // Last, to lie on top, and always present, so there is at least one coat and one pen.
    Add({.color = paint.color, .isFace = true});
  }

  size_t size() const { return m_count; }
  const Coat& operator[](size_t i) const { return m_coats[i]; }

 private:
  void Add(const Coat& coat) { m_coats[m_count++] = coat; }

  std::array<Coat, kMostCoats> m_coats;
  size_t m_count = 0;
};

struct Painter {
  GlyphAtlas::Pen PenFor(const Coat& coat) const {
    // The longer axis decides, so a text stretched one way gets pictures fine enough for that way.
    const float scale = std::max(glm::length(toWorld.xAxis), glm::length(toWorld.yAxis));
    return GlyphAtlas::Pen::For(em * scale * list.PixelsPerUnit(), coat.outline);
  }

  void AddQuads(const Coat& coat, GlyphAtlas::Pen pen,
                std::vector<PaintedGlyphs::Quad>& quads) const {
    for (const TextLayout::PlacedGlyph& glyph : layout.glyphs) {
      const GlyphAtlas::Picture& picture = atlas.Get(list, glyph.glyph, pen);
      if (picture.texture) quads.push_back(QuadOf(glyph, picture, coat));
    }
  }

  PaintedGlyphs::Quad QuadOf(const TextLayout::PlacedGlyph& glyph,
                             const GlyphAtlas::Picture& picture, const Coat& coat) const {
    const TextLayout::Character& character = layout.characters[glyph.character];
    const Affine placement = character.Placement();
    const auto flat = [&](Vec2 fraction) {
      return glyph.origin + picture.rect.PointAt(fraction) * em;
    };
    // Lies in the plane of the layout, whose depth is 0.
    const auto corner = [&](Vec2 fraction) {
      // The offset is added after the placement, so a turned letter's shadow still falls the same
      // way.
      return Vec2(placement.Map(flat(fraction))) + coat.offset * em;
    };
    const Vec2 lowerLeft = corner({0, 0});
    // Heights come from the flat glyph, so the gradient turns with the letter.
    return {picture.texture,
            static_cast<uint32_t>(glyph.character),
            {flat({0, 0}).y - character.baseline, flat({0, 1}).y - character.baseline},
            lowerLeft,
            corner({1, 0}) - lowerLeft,
            corner({0, 1}) - lowerLeft,
            picture.uv};
  }

  void Paint(const Coat& coat, const PaintedGlyphs& painted, size_t coatIndex) const {
    static constexpr Rect kUnitSquare{{0, 0}, {1, 1}};
    for (const PaintedGlyphs::Quad& quad : painted.CoatQuads(coatIndex)) {
      const Color color = painted.hasTaggedColors
                              ? coat.ColorOf(layout.characters[quad.character].color)
                              : coat.color;
      const Brush brush{quad.texture, color};
      const Affine glyphToWorld = toWorld * quad.ToLayout();
      if (coat.isFace) {
        list.AddQuad(brush, glyphToWorld, kUnitSquare, quad.uv, GradientAt(quad.heights[0]),
                     GradientAt(quad.heights[1]));
      } else {
        list.AddQuad(brush, glyphToWorld, kUnitSquare, quad.uv);
      }
    }

    for (const TextLayout::Rule& rule : layout.rules) {
      // Grown by the outline on all sides: a rule 0.08 em thick with an outline of 0.1 becomes
      // 0.28.
      const Rect rect{rule.rect.min + (coat.offset - coat.outline) * em,
                      rule.rect.max + (coat.offset + coat.outline) * em};
      list.AddQuad({nullptr, coat.ColorOf(rule.color)}, toWorld, rect, {});
    }
  }

  Color GradientAt(float height) const {
    // 0 at 0.8 em and 1 at -0.1 em; a height of 0.35 em gives 0.5, an even mix. Heights beyond
    // either end are clamped.
    const float depth = (kGradientTop - height / em) / (kGradientTop - kGradientBottom);
    return glm::mix(style.gradient[0], style.gradient[1], Clamp01(depth));
  }

  DrawList& list;
  GlyphAtlas& atlas;
  const TextLayout& layout;
  const TextStyle& style;
  const Affine& toWorld;
  // Computed from layout, so it must stay declared after it.
  const float em = static_cast<float>(layout.fontSize);
};

// Keeps the room that the quads had.
void Repaint(const Painter& painter, const Coats& coats, std::span<const GlyphAtlas::Pen> pens,
             int64_t generation, PaintedGlyphs& painted) {
  const TextLayout& layout = painter.layout;
  painted.style = painter.style;
  painted.atlasGeneration = generation;
  painted.hasTaggedColors = std::ranges::any_of(
      layout.characters, [](const TextLayout::Character& c) { return c.color.has_value(); });
  painted.coatCount = coats.size();
  painted.quads.clear();
  painter.atlas.Prepare(painter.list, layout.glyphs, pens);
  for (size_t i = 0; i < coats.size(); ++i) {
    painted.pens[i] = pens[i];
    painter.AddQuads(coats[i], pens[i], painted.quads);
    // With 5 pictures in each of three coats the ends are 5, 10 and 15, and CoatQuads(1) takes
    // quads 5 to 9.
    painted.coatEnds[i] = static_cast<uint32_t>(painted.quads.size());
  }
}

}  // namespace

void PaintText(DrawList& list, GlyphAtlas& atlas, const TextLayout& layout, const TextPaint& paint,
               const Affine& toWorld, PaintedGlyphs& painted) {
  const Painter painter{list, atlas, layout, paint.style, toWorld};
  const Coats coats(paint);
  std::array<GlyphAtlas::Pen, kMostCoats> penRoom;
  for (size_t i = 0; i < coats.size(); ++i) penRoom[i] = painter.PenFor(coats[i]);
  const std::span<const GlyphAtlas::Pen> pens(penRoom.data(), coats.size());

  const int64_t generation = atlas.Generation(list);
  // A fresh PaintedGlyphs has no pens, so its first draw always repaints. Colour and toWorld are
  // not compared, as Paint applies both anew each time.
  if (painted.atlasGeneration != generation || !std::ranges::equal(painted.Pens(), pens) ||
      !(painted.style == paint.style)) {
    Repaint(painter, coats, pens, generation, painted);
  }
  for (size_t i = 0; i < coats.size(); ++i) painter.Paint(coats[i], painted, i);
}
