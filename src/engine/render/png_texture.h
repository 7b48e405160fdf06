// A texture whose pixels are a PNG among the resources. A large picture is stored as bands of rows,
// "<name>.0.png", "<name>.1.png" and so on, which are decoded side by side into one bitmap, and
// halved there too. The files are not touched until the pixels are asked for or prepared, and the
// pixels stay in memory only while someone holds them, or until the prepared ones are first asked
// for.
#pragma once

#include <future>
#include <string>

#include "engine/render/texture.h"

class Resources;

class PngTexture : public Texture {
 public:
  // The rows of one band, an even number so that each band halves alone.
  static constexpr int kBandRows = 256;

  static std::unique_ptr<PngTexture> Load(Resources& resources, const std::string& path);
  // The file of a band of the picture at `path`.
  static std::string BandPath(const std::string& path, int band);

  PngTexture(const Resources& resources, std::string path);

  // A missing or damaged band, or bands that do not line up, is a DataError.
  std::shared_ptr<const Bitmap> Pixels() const override;
  bool IsOftenShrunk() const override { return true; }
  // Nothing for a picture of an odd width or height.
  std::shared_ptr<const Bitmap> HalvedPixels() const override;
  void Prepare() const override;
  bool IsPrepared() const override;

 private:
  struct Decoded {
    Bitmap whole;
    Bitmap halved;
  };

  std::shared_ptr<const Decoded> Decode() const;
  Decoded DecodeBands() const;

  const Resources& m_resources;
  std::string m_path;
  mutable std::weak_ptr<const Decoded> m_decoded;
  // Last, so that a decoding still under way ends before the rest goes.
  mutable std::shared_future<std::shared_ptr<const Decoded>> m_prepared;
};
