// One sprite-to-be: a variant of an SVG source, measured and ready to be rasterised.
#pragma once

#include <string>
#include <vector>

#include "engine/base/bitmap.h"
#include "engine/render/sprite_catalog.h"
#include "packer/source.h"

class Cache;
class Packing;

constexpr int kMaxTextureSide = 2048;
// Each sprite of an atlas has its edge repeated this far, so that filtering finds no neighbour.
constexpr int kAtlasPadding = 4;

struct Drawing {
  std::string name;
  Place place;
  std::string svg;
  bool standsAlone = false;     // It has a texture to itself.
  SpriteCatalog::Entry sprite;  // Without its texture and corner, until it is placed.

  // Changes whenever the pixels would.
  std::string Digest() const;
  std::string RasterizePng(Cache& cache) const;
  Bitmap Rasterize(Cache& cache) const;
};

// Takes the art's sources. The drawings come in order of name, and no two share one.
std::vector<Drawing> TakeDrawings(Packing& packing);
