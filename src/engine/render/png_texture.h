// A texture whose pixels are a PNG among the resources. The file is not touched until they are
// asked for, and they stay in memory only while someone holds them.
#pragma once

#include <string>

#include "engine/render/texture.h"

class Resources;

class PngTexture : public Texture {
 public:
  static std::unique_ptr<PngTexture> Load(Resources& resources, const std::string& path);

  PngTexture(const Resources& resources, std::string path);

  // A missing or damaged file is a DataError.
  std::shared_ptr<const Bitmap> Pixels() const override;
  bool IsOftenShrunk() const override { return true; }

 private:
  const Resources& m_resources;
  std::string m_path;
  mutable std::weak_ptr<const Bitmap> m_decoded;
};
