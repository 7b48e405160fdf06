// The properties of a scene object that a clip can animate:
//
//   position, x, y            local; counted from the anchor where there is a RectTransform
//   offset, offsetX, offsetY  the same, counted from where the object stood before the clip
//   scale, scaleX, scaleY     "scale" is one number or [x, y]
//   rotation                  degrees, counter-clockwise
//   active                    true or false; not for the animator's own object
//   color, alpha              of the object's renderer
//   opacity                   of its CanvasGroup
//   sprite                    of its SpriteRenderer, Image or SpriteMask; "" is none
//   fill                      of its Image
#pragma once

#include <string_view>

#include "engine/animation/keyframes.h"

class Component;
class SceneObject;

struct AnimatedProperty {
  // Null for an unknown name.
  static const AnimatedProperty* Find(std::string_view name);

  // The component that the property lives in. It is looked up once for each playing of a clip.
  struct Holder {
    Component* (*find)(const SceneObject&) = nullptr;
    // What an error calls it. Empty when the property does without.
    std::string_view requiredName = {};
  };

  struct Access {
    KeyValue kind;
    Holder holder;
    KeyValue (*get)(const SceneObject&, Component* holder);
    void (*set)(SceneObject&, Component* holder, const KeyValue&);
  };

  std::string_view name;
  Access access;
  bool isOffset = false;
};
