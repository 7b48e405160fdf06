// Writes a texture as the bands of rows that the game decodes side by side (PngTexture).
#pragma once

#include <functional>
#include <string>

#include "engine/base/bitmap.h"

class Packing;

// `inputs` is any text that changes whenever the page would; the page is made only when a band of
// it is not in the cache.
void AddPageBands(Packing& packing, const std::string& path, int height, const std::string& inputs,
                  const std::function<Bitmap()>& makePage);
