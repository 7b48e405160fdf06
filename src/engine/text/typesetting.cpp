/*
 * Settles on a font size and line breaks, then places the lines. Run gets a Block by best fit or
 * at the format's size, and breaks inside words only when a line is otherwise too wide. Each size
 * tried shapes the text again; PlaceLines and PlaceCluster then turn the ems of the chosen Block
 * into layout units.
 */
#include "engine/text/typesetting.h"

#include <algorithm>
#include <numeric>

#include "engine/text/markup.h"
#include "engine/text/shaper.h"
#include "engine/text/text_format.h"

namespace {

// In ems. Heights count from the baseline.
constexpr float kLineHeight = 1.2f;
constexpr float kLineMiddle = 0.36f;  // Half way up the capitals, and the middle of an ideograph.
constexpr float kLeastLineGap = 0.08f;
constexpr float kRuleThickness = 0.08f;
constexpr float kUnderlineHeight = -0.16f;

// Rounding must not make a line too long for the width that it was broken at.
constexpr float kFitTolerance = 0.01f;

// The text's lines at one size.
struct Block {
  ShapedText shaped;
  int fontSize = 0;
  float linePitch = 0;
  Vec2 size;
  bool isTooWide = false;
  bool isTooHigh = false;
  bool breaksWords = false;

  bool IsInsideBox() const { return !isTooWide && !isTooHigh; }
};

// Scripts that stack their marks get the room that they need, the same between all lines.
float NaturalPitch(const std::vector<ShapedText::Line>& lines) {
  float pitch = kLineHeight;
  for (size_t i = 1; i < lines.size(); ++i) {
    // Each ink counts from its own baseline: 1.0 up, and 0.4 down from the line above, need 1.48
    // ems, not 1.2. The largest need sets the pitch of the whole text.
    pitch = std::max(pitch, lines[i].ink.max.y - lines[i - 1].ink.min.y + kLeastLineGap);
  }
  return pitch;
}

class Typesetter {
 public:
  // A negative side becomes 0, which sets no limit.
  Typesetter(Shaper& shaper, std::string_view text, const TextFormat& format, Vec2 box)
      : m_shaper(shaper), m_text(text), m_format(format), m_box(glm::max(box, 0.f)) {}

  TextLayout Run() {
    Block block = m_format.bestFit ? LargestThatFits() : SetAt(m_format.fontSize);
    // Broken words are a last resort at the size already chosen, kept only if they bring the text
    // inside the box.
    if (block.isTooWide && m_format.wrap) {
      Block broken = SetAt(block.fontSize, Shaper::Breaks::Anywhere);
      if (broken.IsInsideBox()) block = std::move(broken);
    }
    // Em() reads this, so it must be set before PlaceLines.
    m_layout.fontSize = block.fontSize;
    m_layout.lineCount = static_cast<int>(block.shaped.lines.size());
    m_layout.fits = block.IsInsideBox() && !block.breaksWords;
    m_layout.lacksGlyphs = block.shaped.lacksGlyphs;
    PlaceLines(block);
    return std::move(m_layout);
  }

 private:
  Block SetAt(int fontSize, Shaper::Breaks breaks = Shaper::Breaks::BetweenWords) const {
    Block block;
    block.fontSize = std::max(fontSize, 1);
    const auto em = static_cast<float>(block.fontSize);
    std::optional<float> width;
    // In ems, as the shaper measures: 300 units at size 30 are 10.
    if (m_format.wrap && m_box.x > 0) width = m_box.x / em;
    block.shaped = m_shaper.Shape(m_text.Plain(), *m_format.font, m_format.language, width, breaks);

    const auto& lines = block.shaped.lines;
    block.linePitch = NaturalPitch(lines) * m_format.lineSpacing * em;
    // Relies on at least one line, even for an empty text.
    block.size.x = std::ranges::max_element(lines, {}, &ShapedText::Line::width)->width * em;
    // The first line counts 1.2 ems whatever the pitch: three lines at size 30 with a pitch of 36
    // are 36 + 2 * 36 = 108 high.
    block.size.y = kLineHeight * em + block.linePitch * static_cast<float>(lines.size() - 1);
    block.isTooWide = m_box.x > 0 && block.size.x > m_box.x + kFitTolerance;
    block.isTooHigh = m_box.y > 0 && block.size.y > m_box.y + kFitTolerance;
    block.breaksWords = breaks == Shaper::Breaks::Anywhere;
    return block;
  }

  // The smallest when none fits.
  Block LargestThatFits() const {
    Block best = SetAt(m_format.maxSize > 0 ? m_format.maxSize : m_format.fontSize);
    // A ceiling at or below minSize is final, fitting or not.
    if (best.IsInsideBox() || best.fontSize <= m_format.minSize) return best;

    int tooLarge = best.fontSize;
    best = SetAt(m_format.minSize);
    // In the loop best fits and tooLarge does not, until they are neighbours. From 10 and 30, if
    // 17 is the largest that fits, it tries 20, 15, 17 and 18. If minSize does not fit, the loop
    // never runs.
    while (best.IsInsideBox() && tooLarge - best.fontSize > 1) {
      Block trial = SetAt(std::midpoint(best.fontSize, tooLarge));
      if (trial.IsInsideBox()) {
        best = std::move(trial);
      } else {
        tooLarge = trial.fontSize;
      }
    }
    return best;
  }

  void PlaceLines(const Block& block) {
    // The share of the spare room that lies to the left of the text, and below it.
    const Vec2 share(static_cast<float>(m_format.align) / 2,
                     1 - static_cast<float>(m_format.verticalAlign) / 2);
    // A text 60 wide, centred in a box of 100, starts at 40 * 0.5 - 50 = -30. With a width of 0,
    // Left starts at the origin and Right ends there.
    const Vec2 corner = (m_box - block.size) * share - m_box / 2.f;
    m_layout.bounds = {corner, corner + block.size};

    // Mirrors the lines only within the block: left-aligned right-to-left text stays at the left
    // of the box, its lines flush right.
    const float lineShare = block.shaped.isRightToLeft ? 1 - share.x : share.x;
    // Half a line down is the line's middle, and 0.36 ems further the baseline: 28.8 units at size
    // 30.
    float baseline = m_layout.bounds.max.y - (kLineHeight / 2 + kLineMiddle) * Em();
    for (const ShapedText::Line& line : block.shaped.lines) {
      const Vec2 start(corner.x + (block.size.x - line.width * Em()) * lineShare, baseline);
      for (const ShapedText::Cluster& cluster : line.clusters) PlaceCluster(cluster, start);
      baseline -= block.linePitch;
    }
  }

  void PlaceCluster(const ShapedText::Cluster& cluster, Vec2 lineStart) {
    const auto place = [&](Vec2 point) { return lineStart + point * Em(); };
    const auto band = [&](float height, float thickness) {
      return Rect{place({cluster.left, height - thickness / 2}),
                  place({cluster.right, height + thickness / 2})};
    };

    const Marks& marks = m_text.MarksAt(cluster.textOffset);
    if (marks.isStruck) AddRule({band(kLineMiddle, kRuleThickness), marks.color});
    if (marks.link) {
      AddRule({band(kUnderlineHeight, kRuleThickness), marks.color});
      m_layout.links.push_back({band(kLineMiddle, kLineHeight), *marks.link});
    }
    // Rules and links come before this, so they also run across clusters without glyphs, which
    // make no character.
    if (cluster.glyphs.empty()) return;

    for (const auto& [glyph, origin] : cluster.glyphs) {
      // The index of the character added below, so the glyphs must go first.
      m_layout.glyphs.push_back({glyph, place(origin), m_layout.characters.size()});
    }
    const Rect box{place(cluster.ink.min), place(cluster.ink.max)};
    const std::array vertices{box.min, box.PointAt({0, 1}), box.max, box.PointAt({1, 0})};
    m_layout.characters.push_back({box, vertices, lineStart.y, marks.color});
  }

  // One that carries on from the last only lengthens it.
  void AddRule(const TextLayout::Rule& rule) {
    TextLayout::Rule* last = m_layout.rules.empty() ? nullptr : &m_layout.rules.back();
    // Corners must match exactly, so a gap, another line or another colour begins a new rule.
    if (last && last->color == rule.color &&
        Vec2(last->rect.max.x, last->rect.min.y) == rule.rect.min) {
      last->rect.max = rule.rect.max;
    } else {
      m_layout.rules.push_back(rule);
    }
  }

  float Em() const { return static_cast<float>(m_layout.fontSize); }

  Shaper& m_shaper;
  const MarkedText m_text;
  const TextFormat& m_format;
  const Vec2 m_box;
  TextLayout m_layout;
};

}  // namespace

TextLayout Typeset(Shaper& shaper, std::string_view text, const TextFormat& format, Vec2 box) {
  return Typesetter(shaper, text, format, box).Run();
}
