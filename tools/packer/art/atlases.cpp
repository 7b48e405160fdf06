#include "packer/art/atlases.h"

#include <cstring>
#include <optional>

#include <fmt/core.h>
#include <stb_rect_pack.h>

#include "engine/io/png.h"
#include "packer/art/drawing.h"
#include "packer/art/page_bands.h"
#include "packer/packing.h"

namespace {

// What one view draws lies on one page, where it fits, so that it goes to the screen in few
// batches. Drawings that stand alone keep to the smaller side that every device takes.
constexpr int kMaxPageSide = 2 * kMaxTextureSide;

// A patch of white, with white padding, that plain fills can draw with.
constexpr int kPlainSlotSide = 4 * kAtlasPadding;

struct Page {
  std::string path;
  Vec2i size = {};
  std::vector<const Drawing*> drawings = {};
  std::optional<Vec2i> plainSlot = {};  // Its top left corner.

  void Add(Drawing& drawing, Vec2i corner, Vec2i sizeNeeded) {
    drawing.sprite.texture = path;
    drawing.sprite.corner = corner;
    size = glm::max(size, sizeNeeded);
    drawings.push_back(&drawing);
  }
};

// Whole multiples of the padding keep the sprites apart in a texture's reduced copies too.
Vec2i SlotSize(const Drawing& drawing) {
  return ((drawing.sprite.extent + kAtlasPadding - 1) / kAtlasPadding + 2) * kAtlasPadding;
}

// A picture that stands alone is given sides of even length, which the game halves exactly.
Vec2i EvenSize(Vec2i size) {
  return (size + 1) / 2 * 2;
}

// Gives back the drawings for which there was no room.
std::vector<Drawing*> FillPage(Page& page, const std::vector<Drawing*>& drawings) {
  std::vector<stbrp_rect> slots(drawings.size());
  for (size_t i = 0; i < slots.size(); ++i) {
    slots[i].w = SlotSize(*drawings[i]).x;
    slots[i].h = SlotSize(*drawings[i]).y;
  }
  stbrp_context context;
  std::vector<stbrp_node> nodes(kMaxPageSide);
  stbrp_init_target(&context, kMaxPageSide, kMaxPageSide, nodes.data(), kMaxPageSide);
  stbrp_pack_rects(&context, slots.data(), static_cast<int>(slots.size()));
  // Packed after the drawings, so that it leaves them where they would be without it.
  stbrp_rect plain{};
  plain.w = plain.h = kPlainSlotSide;
  stbrp_pack_rects(&context, &plain, 1);
  if (plain.was_packed) page.plainSlot = Vec2i(plain.x, plain.y);

  std::vector<Drawing*> leftOver;
  for (size_t i = 0; i < slots.size(); ++i) {
    const Vec2i slot(slots[i].x, slots[i].y);
    if (slots[i].was_packed) {
      page.Add(*drawings[i], slot + kAtlasPadding, slot + SlotSize(*drawings[i]));
    } else {
      leftOver.push_back(drawings[i]);
    }
  }
  if (page.plainSlot) page.size = glm::max(page.size, *page.plainSlot + kPlainSlotSide);
  return leftOver;
}

std::vector<Page> LayOut(std::vector<Drawing>& drawings) {
  std::vector<Page> pages;
  std::map<std::string, std::vector<Drawing*>> atlases;
  for (Drawing& drawing : drawings) {
    if (drawing.standsAlone) {
      pages.push_back({fmt::format("Art/{}/{}.png", drawing.sprite.atlas, drawing.name)});
      pages.back().Add(drawing, Vec2i(0), EvenSize(drawing.sprite.extent));
    } else {
      atlases[drawing.sprite.atlas].push_back(&drawing);
    }
  }
  for (auto& [atlas, waiting] : atlases) {
    for (int number = 1; !waiting.empty(); ++number) {
      pages.push_back({fmt::format("Art/{}-{}.png", atlas, number)});
      waiting = FillPage(pages.back(), waiting);
    }
  }
  return pages;
}

void PasteWithPadding(const Bitmap& picture, Vec2i corner, Bitmap& page) {
  for (int y = -kAtlasPadding; y < picture.size.y + kAtlasPadding; ++y) {
    for (int x = -kAtlasPadding; x < picture.size.x + kAtlasPadding; ++x) {
      const Vec2i from = glm::clamp(Vec2i(x, y), Vec2i(0), picture.size - 1);
      std::memcpy(page.At(corner + Vec2i(x, y)), picture.At(from), Bitmap::kChannels);
    }
  }
}

void PaintWhite(Vec2i corner, Bitmap& page) {
  for (int y = 0; y < kPlainSlotSide; ++y) {
    std::memset(page.At(corner + Vec2i(0, y)), 255, kPlainSlotSide * Bitmap::kChannels);
  }
}

// The last row and column repeat into the room that the page has beyond the picture, as they would
// at the edge of a texture of the picture's own size.
Bitmap Extended(const Bitmap& picture, Vec2i size) {
  Bitmap page = Bitmap::Clear(size);
  for (int y = 0; y < size.y; ++y) {
    for (int x = 0; x < size.x; ++x) {
      const Vec2i from = glm::min(Vec2i(x, y), picture.size - 1);
      std::memcpy(page.At({x, y}), picture.At(from), Bitmap::kChannels);
    }
  }
  return page;
}

void AddPage(Packing& packing, const Page& page) {
  Cache& cache = packing.GetCache();
  if (page.drawings.front()->standsAlone) {
    const Drawing& drawing = *page.drawings.front();
    AddPageBands(packing, page.path, page.size.y, drawing.Digest(),
                 [&] { return Extended(drawing.Rasterize(cache), page.size); });
    return;
  }

  std::string inputs = page.path;
  if (page.plainSlot) inputs += fmt::format("\nplain {} {}", page.plainSlot->x, page.plainSlot->y);
  for (const Drawing* drawing : page.drawings) {
    const Vec2i corner = drawing->sprite.corner;
    inputs += fmt::format("\n{} {} {}", corner.x, corner.y, drawing->Digest());
  }
  AddPageBands(packing, page.path, page.size.y, inputs, [&] {
    Bitmap bitmap = Bitmap::Clear(page.size);
    if (page.plainSlot) PaintWhite(*page.plainSlot, bitmap);
    for (const Drawing* drawing : page.drawings) {
      PasteWithPadding(drawing->Rasterize(cache), drawing->sprite.corner, bitmap);
    }
    return bitmap;
  });
}

}  // namespace

void PackArt(Packing& packing) {
  Cache& cache = packing.GetCache();
  std::vector<Drawing> drawings = TakeDrawings(packing);
  const std::vector<Page> pages = LayOut(drawings);

  // A page alone would rasterise its drawings one after another.
  packing.InParallel(drawings, [&](const Drawing& drawing) { drawing.RasterizePng(cache); });
  packing.InParallel(pages, [&](const Page& page) { AddPage(packing, page); });

  SpriteCatalog catalog;
  for (const Page& page : pages) {
    catalog.textureSizes[page.path] = page.size;
    if (page.plainSlot) catalog.plainSpots[page.path] = *page.plainSlot + kPlainSlotSide / 2;
  }
  for (const Drawing& drawing : drawings) catalog.sprites[drawing.name] = drawing.sprite;
  packing.AddOutput(fmt::format("{}.json", SpriteCatalog::kName), ToJson(catalog));
}
