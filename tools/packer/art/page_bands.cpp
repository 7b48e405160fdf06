/*
 * Cuts a page into bands of PngTexture::kBandRows rows, the last one shorter when the height does
 * not divide evenly, and packs each as a PNG with a cache entry of its own.
 */
#include "packer/art/page_bands.h"

#include <algorithm>
#include <optional>

#include <fmt/core.h>

#include "engine/io/png.h"
#include "engine/render/png_texture.h"
#include "packer/packing.h"

void AddPageBands(Packing& packing, const std::string& path, int height, const std::string& inputs,
                  const std::function<Bitmap()>& makePage) {
  std::optional<Bitmap> page;
  for (int band = 0; band * PngTexture::kBandRows < height; ++band) {
    const int first = band * PngTexture::kBandRows;
    const int end = std::min(height, first + PngTexture::kBandRows);
    const std::string bandInputs = fmt::format("{}\nrows {} to {}", inputs, first, end);
    packing.AddOutput(PngTexture::BandPath(path, band), packing.GetCache().Get(bandInputs, [&] {
      // The bands share one page: the first to miss the cache makes it, and later misses reuse it.
      if (!page) page = makePage();
      const size_t rowBytes = page->pixels.size() / page->size.y;
      const auto from = page->pixels.begin() + static_cast<ptrdiff_t>(rowBytes * first);
      const Bitmap rows{{page->size.x, end - first},
                        {from, from + static_cast<ptrdiff_t>(rowBytes * (end - first))}};
      return EncodePng(rows);
    }));
  }
}
