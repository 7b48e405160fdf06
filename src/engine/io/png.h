// PNG files in memory. Pixels pass through unchanged; a PNG's alpha is not premultiplied.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/base/bitmap.h"

// Nothing when the bytes are not a sound PNG.
std::optional<Bitmap> DecodePng(std::string_view bytes);
std::string EncodePng(const Bitmap& bitmap);
