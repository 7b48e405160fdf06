/*
 * Turns the SVG sources under "Art/" into Drawings, one for each variant, and rasterises them on
 * demand. TakeDrawings asks the ArtKit for a source's variants, and MakeDrawing expands each one
 * and reads its name, measures and pixel size from the expanded root. RasterizePng keeps its
 * result in the cache under Digest, which covers the name, the pixel size and the whole SVG text;
 * Rasterize decodes that PNG.
 */
#include "packer/art/drawing.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/io/crypto.h"
#include "engine/io/png.h"
#include "packer/art/art_kit.h"
#include "packer/art/svg.h"
#include "packer/packing.h"
#include "packer/workbench.h"

namespace {

// Densities are pixels to the art unit.
constexpr float kAtlasDensity = 2;
constexpr float kLargePictureDensity = 1;
constexpr float kMaxArtUnits = 8192;
constexpr std::string_view kBackgrounds = "Backgrounds";

// `counts` lists how many numbers are acceptable; a 0 among them makes the attribute optional, and
// the caller then gets an empty list.
std::vector<float> Numbers(const SvgElement& root, const std::string& attribute, float min,
                           float max, std::initializer_list<size_t> counts) {
  std::vector<float> numbers;
  for (const std::string& word : Split(root.Attribute(attribute), " ,")) {
    numbers.push_back(static_cast<float>(root.place.Number(word, min, max)));
  }
  if (std::ranges::count(counts, numbers.size()) == 0) {
    root.place.Fail(fmt::format("{} is missing, or has the wrong count of numbers", attribute));
  }
  return numbers;
}

void ReadMeasures(const SvgElement& root, SpriteCatalog::Entry& sprite) {
  sprite.size = {Numbers(root, "width", 1, kMaxArtUnits, {1})[0],
                 Numbers(root, "height", 1, kMaxArtUnits, {1})[0]};

  const auto pivot = Numbers(root, "data-pivot", -kMaxArtUnits, kMaxArtUnits, {0, 2});
  sprite.pivot = pivot.empty() ? Vec2(0.5f) : Vec2(pivot[0], pivot[1]);

  const auto given = Numbers(root, "data-border", 0, kMaxArtUnits, {0, 1, 2, 4});
  auto& border = sprite.border;
  // One number serves all four sides, and two alternate: "8,4" becomes 8, 4, 8, 4. Entries 0 and 2
  // share the width, 1 and 3 the height.
  for (size_t i = 0; i < border.size() && !given.empty(); ++i) border[i] = given[i % given.size()];
  if (border[0] + border[2] > sprite.size.x || border[1] + border[3] > sprite.size.y) {
    root.place.Fail("data-border is larger than the drawing");
  }
}

bool SuitsAnAtlas(Vec2 pixels) {
  return std::max(pixels.x, pixels.y) <= kMaxTextureSide - 2 * kAtlasPadding &&
         pixels.x * pixels.y <= kMaxTextureSide * kMaxTextureSide / 4;
}

// Whether a drawing stands alone is settled at the density first wanted, and not again after that
// drops to 1. A drawing of 100 by 40 without data-density takes 200 by 80 pixels in an atlas, but
// 100 by 40 among the Backgrounds, if kMaxTextureSide allows.
void ChoosePixels(const SvgElement& root, Drawing& drawing) {
  const Vec2 size = drawing.sprite.size;
  const auto given = Numbers(root, "data-density", 0.125f, 4, {0, 1});
  float density = given.empty() ? kAtlasDensity : given[0];

  drawing.standsAlone = drawing.sprite.atlas == kBackgrounds || !SuitsAnAtlas(size * density);
  if (drawing.standsAlone && given.empty()) density = kLargePictureDensity;
  density = std::min(density, kMaxTextureSide / std::max(size.x, size.y));
  // A side of 1 unit at density 0.125 would round to 0 pixels, hence the lower limit.
  drawing.sprite.extent = glm::max(glm::round(size * density), 1.f);
}

Drawing MakeDrawing(const Source& source, const ArtKit& kit, const Variant& variant) {
  const std::vector<std::string> folders = Split(source.Folder(), "/");
  if (folders.size() < 2) source.Fail("a drawing belongs in an atlas's folder, such as Art/Ui");

  Drawing drawing;
  drawing.svg = kit.Expand(source, variant);
  const SvgElement root = ParseSvg(drawing.svg, {source.path, 1}).front();
  drawing.place = {source.path};
  // This is read after the placeholders are filled in, and it replaces the suffix too. A drawing
  // with several variants therefore needs a placeholder in its data-name, or its variants clash in
  // TakeDrawings.
  drawing.name = root.Attribute("data-name");
  if (drawing.name.empty()) drawing.name = source.Stem() + variant.suffix;
  // ChoosePixels reads both the atlas and the size, so these have to be set before it.
  drawing.sprite.atlas = folders[1];
  ReadMeasures(root, drawing.sprite);
  ChoosePixels(root, drawing);
  return drawing;
}

}  // namespace

std::string Drawing::Digest() const {
  return Md5Hex(fmt::format("{} {} {}\n{}", name, sprite.extent.x, sprite.extent.y, svg));
}

std::string Drawing::RasterizePng(Cache& cache) const {
  return cache.Get(Digest(), [&] {
    const Workbench bench(place);
    bench.Write("drawing.svg", svg);
    bench.Run({"rsvg-convert", fmt::format("--width={}", sprite.extent.x),
               fmt::format("--height={}", sprite.extent.y), "--output=drawing.png", "drawing.svg"});
    return bench.Read("drawing.png");
  });
}

Bitmap Drawing::Rasterize(Cache& cache) const {
  auto bitmap = DecodePng(RasterizePng(cache));
  // Atlas slots are laid out from the extent, so a picture of another size could spill over its
  // neighbours.
  if (!bitmap || bitmap->size != sprite.extent) place.Fail("it did not rasterise to its size");
  return std::move(*bitmap);
}

std::vector<Drawing> TakeDrawings(Packing& packing) {
  // The kit takes Art/Shared first, since the prefix "Art/" below covers that folder as well.
  const ArtKit kit(packing);
  // Sorted by name, so that the result's order does not depend on the order of the sources.
  std::map<std::string, Drawing> byName;
  for (const Source& source : packing.Take("Art/", ".svg")) {
    packing.Attempt([&] {
      const SvgElement root = ParseSvg(source.text, {source.path, 1}).front();
      for (const Variant& variant : kit.VariantsOf(root)) {
        const Drawing drawing = MakeDrawing(source, kit, variant);
        const auto [first, isNew] = byName.emplace(drawing.name, drawing);
        if (isNew) continue;
        source.Fail(fmt::format("the sprite \"{}\" is also made by {}", drawing.name,
                                first->second.place.path));
      }
    });
  }
  std::vector<Drawing> drawings;
  for (auto& [_, drawing] : byName) drawings.push_back(std::move(drawing));
  return drawings;
}
