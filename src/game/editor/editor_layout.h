// The boxes, images and labels that the editor lays out in code on its canvas.
#pragma once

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
