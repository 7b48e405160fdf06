/*
 * Converts between PNG bytes and bitmaps with the stb functions, which give back a C buffer or
 * write through a callback.
 */
#include "engine/io/png.h"

#include <limits>
#include <memory>

#include <stb_image.h>
#include <stb_image_write.h>

std::optional<Bitmap> DecodePng(std::string_view bytes) {
  // stb reads other formats too, so the signature is checked first. Its length parameter is an
  // int, which limits the size.
  if (!bytes.starts_with("\x89PNG") || bytes.size() > std::numeric_limits<int>::max()) {
    return std::nullopt;
  }
  Vec2i size;
  const std::unique_ptr<uint8_t, void (*)(void*)> pixels(
      stbi_load_from_memory(reinterpret_cast<const uint8_t*>(bytes.data()),
                            static_cast<int>(bytes.size()), &size.x, &size.y, nullptr,
                            Bitmap::kChannels),
      stbi_image_free);
  if (!pixels) return std::nullopt;
  // Starting from size_t keeps the product out of int arithmetic.
  const size_t byteCount = size_t{Bitmap::kChannels} * size.x * size.y;
  return Bitmap{size, {pixels.get(), pixels.get() + byteCount}};
}

std::string EncodePng(const Bitmap& bitmap) {
  const auto append = [](void* output, void* data, int size) {
    static_cast<std::string*>(output)->append(static_cast<const char*>(data), size);
  };
  std::string bytes;
  // Rows are packed without padding, so the stride is width times channels.
  stbi_write_png_to_func(append, &bytes, bitmap.size.x, bitmap.size.y, bitmap.channels,
                         bitmap.pixels.data(), bitmap.size.x * bitmap.channels);
  return bytes;
}
