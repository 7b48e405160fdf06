/*
 * Renders the drawings that pass the filters into one PNG. Each is rasterised to a file of its own
 * on a workbench, Rows gives every cell its place, and an SVG that links to those files is
 * rasterised in turn. The pictures must be written before that last run, which reads them by name.
 */
#include "packer/art/contact_sheet.h"

#include <algorithm>

#include <fmt/core.h>

#include "packer/art/drawing.h"
#include "packer/packing.h"
#include "packer/workbench.h"

namespace {

// In pixels.
constexpr float kSheetWidth = 1400;
constexpr float kGap = 10;
constexpr float kLabelHeight = 14;
constexpr float kLetterWidth = 5.6f;

// Lays cells out like words on a page.
class Rows {
 public:
  // A first cell of 100 by 60 lies at (10, 10); the next starts at x = 120, and a new row would
  // start at y = 80, below the tallest cell so far. A cell wider than the sheet gets a row to
  // itself and widens Size().
  Vec2 Add(Vec2 cell) {
    if (m_next.x + cell.x > kSheetWidth) m_next = {kGap, m_size.y};
    const Vec2 corner = m_next;
    m_next.x += cell.x + kGap;
    m_size = glm::max(m_size, corner + cell + kGap);
    return corner;
  }

  Vec2 Size() const { return m_size; }

 private:
  Vec2 m_next{kGap};
  Vec2 m_size{kGap};
};

std::string PictureName(const Drawing& drawing) {
  return drawing.Digest() + ".png";
}

// The label's width is only estimated from the name's length. A picture 40 wide with a name of 10
// letters gets a cell 56 wide and is moved 8 to the right to stay centred.
std::string AddCell(Rows& rows, const Drawing& drawing, float scale) {
  const Vec2 size = glm::round(drawing.sprite.size * scale);
  const float width = std::max(size.x, std::ceil(kLetterWidth * std::ssize(drawing.name)));
  const Vec2 corner = rows.Add({width, size.y + kLabelHeight});
  return fmt::format(R"(<image href="{}" x="{}" y="{}" width="{}" height="{}"/>)"
                     R"(<text x="{}" y="{}"><![CDATA[{}]]></text>)",
                     PictureName(drawing), corner.x + std::floor((width - size.x) / 2), corner.y,
                     size.x, size.y, corner.x + width / 2, corner.y + size.y + kLabelHeight,
                     drawing.name);
}

}  // namespace

std::string ContactSheet::RenderPng(Packing& packing) const {
  std::vector<Drawing> drawings = TakeDrawings(packing);
  std::erase_if(drawings, [&](const Drawing& drawing) {
    const std::string description = drawing.place.path + ' ' + drawing.name;
    return !filters.empty() && std::ranges::none_of(filters, [&](const std::string& filter) {
      return description.find(filter) != description.npos;
    });
  });
  // Without a cell, the sheet would come out as an empty square of 10 by 10.
  if (drawings.empty()) Place{"Art"}.Fail("no sound drawing matches");

  const Workbench bench({"the contact sheet"});
  packing.InParallel(drawings, [&](const Drawing& drawing) {
    bench.Write(PictureName(drawing), drawing.RasterizePng(packing.GetCache()));
  });

  Rows rows;
  std::string cells;
  for (const Drawing& drawing : drawings) cells += AddCell(rows, drawing, scale);
  bench.Write("sheet.svg", fmt::format(R"svg(
    <svg xmlns="http://www.w3.org/2000/svg" width="{}" height="{}">
      <filter id="grey"><feColorMatrix type="saturate" values="0"/></filter>
      <g font-family="sans-serif" font-size="10" text-anchor="middle" fill="#999" {}>{}</g>
    </svg>)svg",
                                       rows.Size().x, rows.Size().y,
                                       isGrey ? "filter='url(#grey)'" : "", cells));
  bench.Run(
      {"rsvg-convert", "--background-color=" + background, "--output=sheet.png", "sheet.svg"});
  return bench.Read("sheet.png");
}
