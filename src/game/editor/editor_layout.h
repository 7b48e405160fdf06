// The boxes, images and labels that the editor lays out in code on its canvas.
#pragma once

#include <cstddef>
#include <string>

#include "engine/base/math.h"

class Image;
class SceneObject;
class Sprite;
class Text;

SceneObject& Box(SceneObject& parent, const std::string& name, Vec2 position, Vec2 size);
Image& AddImage(SceneObject& parent, const std::string& name, Vec2 position, Vec2 size);
Text& AddLabel(SceneObject& parent, const std::string& name, Vec2 position, Vec2 size,
               int fontSize);
// Null for an empty name or a sprite that does not exist.
const Sprite* SpriteNamed(const std::string& name);

// The palette, and the list that each of its buttons opens, are grids of square entries of this
// size, row by row.
constexpr float kPaletteEntry = 40;
// Where the entry `index` of such a grid lies, from its first.
Vec2 PaletteGridSpot(size_t index);
