/*
 * Builds the editor's interface objects in code and returns references to them or their components
 * for the caller to finish. Images stand on a Box, while labels are copies of a shared text
 * template. Both are placed by anchored position under the given parent.
 */
#include "game/editor/editor_layout.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/io/resources.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/template.h"
#include "engine/text/text.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

SceneObject& Box(SceneObject& parent, const std::string& name, Vec2 position, Vec2 size) {
  SceneObject& object = parent.AddChild(name);
  RectTransform& rect = object.AddComponent<RectTransform>();
  rect.SetSize(size);
  rect.SetAnchoredPosition(position);
  return object;
}

Image& AddImage(SceneObject& parent, const std::string& name, Vec2 position, Vec2 size) {
  Image& image = Box(parent, name, position, size).AddComponent<Image>();
  image.preserveAspect = true;
  return image;
}

Text& AddLabel(SceneObject& parent, const std::string& name, Vec2 position, Vec2 size,
               int fontSize) {
  Resources& resources = TheEngine().GetResources();
  SceneObject& object = resources.Get<Template>("Templates/Ui/BodyLabel").Instantiate(parent);
  object.SetName(name);
  RectTransform& rect = *object.GetComponent<RectTransform>();
  rect.SetSize(size);
  rect.SetAnchoredPosition(position);
  Text& text = *object.GetComponent<Text>();
  text.format.fontSize = fontSize;
  // The template's smallest size may exceed the size asked for, as with a 12 point label, so it is
  // lowered to match.
  text.format.minSize = std::min(text.format.minSize, fontSize);
  return text;
}

const Sprite* SpriteNamed(const std::string& name) {
  return name.empty() ? nullptr : TheEngine().GetResources().Find<Sprite>(name);
}

// The pitch leaves one unit between entries. Index 12 is column 1 of row 1 and lies at {41, -41};
// rows run downward.
Vec2 PaletteGridSpot(size_t index) {
  constexpr float kPitch = 41;
  constexpr size_t kPerRow = 11;
  return {static_cast<float>(index % kPerRow) * kPitch,
          -static_cast<float>(index / kPerRow) * kPitch};
}
