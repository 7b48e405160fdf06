#include "engine/render/png_texture.h"

#include "engine/io/png.h"
#include "engine/io/resources.h"

namespace {

void Premultiply(Bitmap& bitmap) {
  uint8_t* const end = bitmap.pixels.data() + bitmap.pixels.size();
  for (uint8_t* pixel = bitmap.pixels.data(); pixel != end; pixel += Bitmap::kChannels) {
    const unsigned alpha = pixel[3];
    if (alpha == 255) continue;
    for (int i = 0; i < 3; ++i) pixel[i] = static_cast<uint8_t>((pixel[i] * alpha + 127) / 255);
  }
}

}  // namespace

std::unique_ptr<PngTexture> PngTexture::Load(Resources& resources, const std::string& path) {
  return std::make_unique<PngTexture>(resources, path);
}

PngTexture::PngTexture(const Resources& resources, std::string path)
    : m_resources(resources), m_path(std::move(path)) {}

std::shared_ptr<const Bitmap> PngTexture::Pixels() const {
  if (auto pixels = m_decoded.lock()) return pixels;

  auto bitmap = DecodePng(m_resources.Read(m_path).value_or(""));
  if (!bitmap) throw DataError(m_path + ": the picture is missing or damaged");
  Premultiply(*bitmap);
  auto pixels = std::make_shared<const Bitmap>(std::move(*bitmap));
  m_decoded = pixels;
  return pixels;
}
