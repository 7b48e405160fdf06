// Where each sprite lies: the record that the packer writes and Sprite::Load reads.
#pragma once

#include <map>
#include <string>

#include "engine/io/resources.h"

struct SpriteCatalog {
  static constexpr const char* kName = "Art/catalog";

  static std::unique_ptr<SpriteCatalog> Load(Resources& resources, const std::string& name) {
    return resources.ReadRecord<SpriteCatalog>(name);
  }

  struct Entry {
    std::string atlas;
    std::string texture;  // The path of a PNG.
    // The sprite's pixels, counted from the texture's top left.
    Vec2i corner;
    Vec2i extent;
    Vec2 size;
    Vec2 pivot;
    std::array<float, 4> border{};  // Left, bottom, right, top.

    void Describe(Fields& field) {
      field("atlas", atlas);
      field("texture", texture);
      field("corner", corner);
      field("extent", extent);
      field("size", size);
      field("pivot", pivot);
      field("border", border);
    }
  };

  std::map<std::string, Vec2i> textureSizes;
  // For textures that have one, the centre of a patch of opaque white, in pixels from the top
  // left, on which plain fills can share the texture's batches.
  std::map<std::string, Vec2i> plainSpots;
  std::map<std::string, Entry> sprites;

  void Describe(Fields& field) {
    field("textureSizes", textureSizes);
    field("plainSpots", plainSpots);
    field("sprites", sprites);
    for (const auto& [name, sprite] : sprites) {
      if (!textureSizes.contains(sprite.texture)) field.Require(false, name + " has no texture");
    }
  }
};
