/*
 * Builds the chart as one growing string of SVG elements, where later elements are painted over
 * earlier ones. The frame comes first, then the target curve, the two bots' curves, the section
 * means and the legend. X and Y turn a point's index and a percentage into pixels, and Text and
 * Line write the elements that the other steps place with them. The sections must be drawn before
 * the legend, which lists them only if some were found.
 */
#include "playtest/curve_chart.h"

#include <algorithm>
#include <array>

#include <fmt/format.h>

#include "playtest/difficulty_curve.h"

namespace {

// The canvas and the plot's margins, in pixels.
constexpr float kWidth = 1280;
constexpr float kHeight = 640;
constexpr float kLeft = 76;
constexpr float kRight = 28;
constexpr float kTop = 118;
constexpr float kBottom = 78;
// 1280 - 76 - 28 leaves 1176 pixels across, and 640 - 118 - 78 leaves 444 down.
constexpr float kPlotWidth = kWidth - kLeft - kRight;
constexpr float kPlotHeight = kHeight - kTop - kBottom;
constexpr int kPercentStep = 10;
// No more stage numbers than this along the bottom.
constexpr int kMostStageLabels = 30;
// In rising order, since the first step that is wide enough is taken.
constexpr std::array kStageLabelSteps{1, 2, 5, 10, 20, 25, 50};
constexpr float kLargestDot = 4.5f;
// Room round the plot, so that the dots at 0% and 100% lie inside it.
constexpr float kPlotPadding = 14;

// The house palette.
constexpr const char* kGround = "#fff6e3";
constexpr const char* kPlot = "#fffdf6";
constexpr const char* kGrid = "#fbe7c2";
constexpr const char* kInk = "#5b2f1c";
constexpr const char* kSoftInk = "#8f4d1e";
constexpr const char* kGreedy = "#e83e6c";
constexpr const char* kGreedyOutline = "#74173a";
constexpr const char* kRandom = "#2b8fe0";
constexpr const char* kRandomOutline = "#143f7a";
constexpr const char* kTarget = "#f0b35c";
constexpr const char* kSectionMean = "#35862a";
constexpr const char* kFont = "font-family=\"DejaVu Sans, sans-serif\"";

// Holds a reference to the points, so it must not outlive the vector it was given.
class Chart {
 public:
  // Each point gets an equal slot of the width: 300 points get 3.92 pixels each. Counting at least
  // one point keeps an empty chart from dividing by zero.
  explicit Chart(const std::vector<CurvePoint>& points)
      : m_points(points), m_slot(kPlotWidth / std::max<size_t>(points.size(), 1)) {}

  std::string Draw() {
    m_svg = fmt::format(
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="{0}" height="{1}" viewBox="0 0 {0} {1}">)"
        "\n",
        kWidth, kHeight);
    m_svg += fmt::format(R"(<rect width="{}" height="{}" fill="{}"/>)"
                         "\n",
                         kWidth, kHeight, kGround);
    DrawFrame();
    // Drawn before the bots' curves, so that the wide target line lies beneath them.
    DrawSeries([](const CurvePoint& point) { return static_cast<float>(point.target); }, kTarget,
               "", 5, false);
    DrawSeries([](const CurvePoint& point) { return point.random; }, kRandom, kRandomOutline, 2,
               true);
    DrawSeries([](const CurvePoint& point) { return point.greedy; }, kGreedy, kGreedyOutline, 2.5f,
               true);
    DrawSections();
    DrawLegend();
    return m_svg + "</svg>\n";
  }

 private:
  // The middle of the point's slot. It goes by the index, not the stage number, so missing stages
  // leave no gap.
  float X(size_t index) const { return kLeft + m_slot * (static_cast<float>(index) + 0.5f); }
  // SVG's y grows downwards, so 100% lies at 118, 50% at 340 and 0% at 562.
  static float Y(float percent) { return kTop + kPlotHeight * (1 - percent / 100); }

  // `y` is the baseline of the text. The text goes into the SVG unescaped, so callers must pass
  // none with markup characters in it.
  void Text(float x, float y, const std::string& text, const char* anchor, int size,
            const char* colour, bool bold = false) {
    m_svg += fmt::format(
        R"(<text x="{:.1f}" y="{:.1f}" {} font-size="{}" fill="{}" text-anchor="{}"{}>{}</text>)"
        "\n",
        x, y, kFont, size, colour, anchor, bold ? R"( font-weight="bold")" : "", text);
  }

  // An empty `dashes` gives a solid line; its first character is read, so it must not be null.
  void Line(float x1, float y1, float x2, float y2, const char* colour, float width,
            const char* dashes = "") {
    m_svg += fmt::format(
        R"(<line x1="{:.1f}" y1="{:.1f}" x2="{:.1f}" y2="{:.1f}" stroke="{}" stroke-width="{}")"
        R"( stroke-linecap="round"{}/>)"
        "\n",
        x1, y1, x2, y2, colour, width,
        *dashes ? fmt::format(R"( stroke-dasharray="{}")", dashes) : "");
  }

  void DrawFrame() {
    m_svg +=
        fmt::format(R"(<rect x="{}" y="{}" width="{}" height="{}" rx="12" fill="{}"/>)"
                    "\n",
                    kLeft, kTop - kPlotPadding, kPlotWidth, kPlotHeight + 2 * kPlotPadding, kPlot);
    for (int percent = 0; percent <= 100; percent += kPercentStep) {
      Line(kLeft + kPlotPadding, Y(percent), kLeft + kPlotWidth - kPlotPadding, Y(percent), kGrid,
           1.5f);
      // The baseline sits 5 pixels lower, which centres the number on its grid line.
      Text(kLeft - 10, Y(percent) + 5, fmt::format("{}%", percent), "end", 14, kSoftInk);
    }
    // 80 points are too many for a step of 2, which covers 60, so they take 5, which covers 150.
    const int* step = std::ranges::find_if(kStageLabelSteps, [this](int candidate) {
      return static_cast<int>(m_points.size()) <= candidate * kMostStageLabels;
    });
    // Above 1500 points no step is wide enough, and the widest is used, with more labels than the
    // limit.
    const int labelStep = step == kStageLabelSteps.end() ? kStageLabelSteps.back() : *step;
    for (size_t index = 0; index < m_points.size(); ++index) {
      const int stage = m_points[index].stage;
      // The first point is labelled even when its stage is no multiple of the step: a chart from
      // stage 21 with a step of 5 shows 21, 25, 30 and so on.
      if (stage % labelStep != 0 && !(labelStep == 1 || index == 0)) continue;
      const float below = kTop + kPlotHeight + kPlotPadding;
      Line(X(index), below, X(index), below + 6, kSoftInk, 1.5f);
      Text(X(index), below + 22, std::to_string(stage), "middle", 14, kSoftInk);
    }
    Text(kLeft + kPlotWidth / 2, kHeight - 12, "stage", "middle", 16, kInk);
    Text(kLeft, 36, "Win rate by stage", "start", 24, kInk, true);
  }

  template <class Value>
  void DrawSeries(const Value& value, const char* colour, const char* outline, float width,
                  bool hasDots) {
    std::string path;
    for (size_t index = 0; index < m_points.size(); ++index) {
      // The path moves to the first point and draws a line to each later one.
      path += fmt::format("{}{:.1f},{:.1f}", index == 0 ? "M" : " L", X(index),
                          Y(value(m_points[index])));
    }
    m_svg += fmt::format(
        R"(<path d="{}" fill="none" stroke="{}" stroke-width="{}" stroke-linejoin="round")"
        R"( stroke-linecap="round"/>)"
        "\n",
        path, colour, width);
    if (!hasDots) return;
    // The dots shrink with the slots, so that they don't crowd: at 3.92 pixels a slot, the radius
    // is about 1.3.
    const float radius = std::min(kLargestDot, m_slot / 3);
    for (size_t index = 0; index < m_points.size(); ++index) {
      m_svg += fmt::format(
          R"(<circle cx="{:.1f}" cy="{:.1f}" r="{:.1f}" fill="{}" stroke="{}" stroke-width="1.5"/>)"
          "\n",
          X(index), Y(value(m_points[index])), radius, colour, outline);
    }
  }

  // The greedy bot's mean over the section's stages, solid, and the aim, dashed.
  void DrawSections() {
    for (const CurveSection& section : kCurveSections) {
      float greedy = 0;
      float random = 0;
      std::vector<size_t> inside;
      for (size_t index = 0; index < m_points.size(); ++index) {
        const CurvePoint& point = m_points[index];
        if (point.stage < section.first || point.stage > section.last) continue;
        inside.push_back(index);
        greedy += point.greedy;
        random += point.random;
      }
      // A section without points has no mean, and the division below would be by zero.
      if (inside.empty()) continue;
      // DrawLegend reads this to decide whether to list the section lines.
      m_hasSections = true;
      greedy /= static_cast<float>(inside.size());
      random /= static_cast<float>(inside.size());
      // Half a slot more on each side makes the lines span the whole slots of their points. If 80
      // points fill the chart and all lie in the section, the lines run from 76 to 1252, the
      // plot's full width. The first and last indices are the ends only because the points come in
      // order.
      const float left = X(inside.front()) - m_slot / 2;
      const float right = X(inside.back()) + m_slot / 2;
      const float aim = Y(static_cast<float>(section.mean));
      // A halo of the plot's colour keeps them clear of the lines below.
      Line(left, aim, right, aim, kPlot, 6);
      Line(left, aim, right, aim, kSectionMean, 2.5f, "8 6");
      Line(left, Y(greedy), right, Y(greedy), kPlot, 8);
      Line(left, Y(greedy), right, Y(greedy), kSectionMean, 4);
      const float middle = (left + right) / 2;
      Text(middle, kTop - kPlotPadding - 28,
           fmt::format("stages {}–{}", section.first, section.last), "middle", 15, kSectionMean,
           true);
      Text(middle, kTop - kPlotPadding - 10,
           fmt::format("greedy {:.0f}%, random {:.0f}%, aim {}%", greedy, random, section.mean),
           "middle", 13, kSectionMean);
    }
  }

  // From the right; the sections' entries only when there are sections.
  void DrawLegend() {
    struct Entry {
      std::string_view name;
      const char* colour;
      const char* dashes;
    };
    const Entry kEntries[] = {{"section aim", kSectionMean, "8 6"},
                              {"section mean", kSectionMean, ""},
                              {"target", kTarget, ""},
                              {"random bot", kRandom, ""},
                              {"greedy bot", kGreedy, ""}};
    constexpr float kSwatch = 28;
    constexpr float kGap = 8;
    constexpr float kSpacing = 28;
    // Of the legend's font, near enough.
    constexpr float kCharacterWidth = 8.5f;
    float right = kWidth - kRight;
    for (const auto& [name, colour, dashes] : kEntries) {
      // Compares the pointers, not the text, so the section entries must use this very constant.
      if (colour == kSectionMean && !m_hasSections) continue;
      // Each entry's width is estimated from its name and the next one ends to its left. "section
      // aim" has 11 characters, 93.5 pixels, so it starts at 1252 - 28 - 8 - 93.5 = 1122.5, and
      // the next ends at 1094.5.
      const float left = right - kSwatch - kGap - kCharacterWidth * name.size();
      Line(left, 30, left + kSwatch, 30, colour, 4, dashes);
      Text(left + kSwatch + kGap, 35, std::string(name), "start", 15, kInk);
      right = left - kSpacing;
    }
  }

  const std::vector<CurvePoint>& m_points;
  // The width of one point's share of the plot, in pixels.
  float m_slot;
  bool m_hasSections = false;
  std::string m_svg;
};

}  // namespace

std::string DrawCurveChart(const std::vector<CurvePoint>& points) {
  return Chart(points).Draw();
}
