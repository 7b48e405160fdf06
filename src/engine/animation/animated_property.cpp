/*
 * Maps each property name to a pair of plain functions that read and write it as a KeyValue. Small
 * accessor types do the typed work, and Through wraps one of them so that callers need not know
 * the type. A caller finds the holder component first, through the Holder, and passes it to every
 * get and set that follows. The table is constant, so pointers to its entries can be kept.
 */
#include "engine/animation/animated_property.h"

#include <algorithm>

#include "engine/animation/sprite_holder.h"
#include "engine/base/names.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace {

using Access = AnimatedProperty::Access;
using Holder = AnimatedProperty::Holder;

// Gives a typed lookup the plain signature that Holder::find stores. The type is lost on the way,
// so the accessors cast the holder back down.
template <class T>
Component* FindComponent(const SceneObject& object) {
  return object.GetComponent<T>();
}

// Each of these tells how one value of an object is reached.

struct Position {
  // Without a requiredName a null holder is allowed: Get and Set then fall back to the object's
  // local position.
  static Holder Where() { return {FindComponent<RectTransform>}; }
  static Vec2 Get(const SceneObject& object, Component* rect) {
    if (rect) return static_cast<RectTransform*>(rect)->AnchoredPosition();
    return object.LocalPosition();
  }
  static void Set(SceneObject& object, Component* rect, Vec2 position) {
    if (rect) return static_cast<RectTransform*>(rect)->SetAnchoredPosition(position);
    // Clips move in two dimensions, so the object's own z is read back and kept.
    object.SetLocalPosition({position, object.LocalPosition().z});
  }
};

struct Scale {
  static Holder Where() { return {}; }
  static Vec2 Get(const SceneObject& object, Component*) { return object.LocalScale(); }
  static void Set(SceneObject& object, Component*, Vec2 scale) {
    object.SetLocalScale({scale, object.LocalScale().z});
  }
};

struct Rotation {
  static Holder Where() { return {}; }
  static float Get(const SceneObject& object, Component*) { return object.LocalRotation(); }
  static void Set(SceneObject& object, Component*, float degrees) {
    // The first two angles are kept and the third alone is replaced.
    object.SetLocalAngles({Vec2(object.LocalAngles()), degrees});
  }
};

struct Active {
  static Holder Where() { return {}; }
  static bool Get(const SceneObject& object, Component*) { return object.IsActiveSelf(); }
  static void Set(SceneObject& object, Component*, bool active) { object.SetActive(active); }
};

struct ShownSprite {
  // The name makes StateBinder refuse an object without such a component, which is why Get and Set
  // dereference the holder unchecked.
  static Holder Where() { return {FindSpriteHolder, "SpriteRenderer, Image or SpriteMask"}; }
  static const Sprite* Get(const SceneObject&, Component* holder) { return SpriteOf(*holder); }
  static void Set(SceneObject&, Component* holder, const Sprite* sprite) {
    SpriteOf(*holder) = sprite;
  }
};

// The field is a template argument, so each use yields functions of its own that need no captured
// state. The holder must come from this Where, or the cast is wrong.
template <class Owner, class Value, Value Owner::*kField>
struct Field {
  static Holder Where() { return {FindComponent<Owner>, TypeName<Owner>()}; }
  static Value Get(const SceneObject&, Component* owner) {
    return static_cast<Owner*>(owner)->*kField;
  }
  static void Set(SceneObject&, Component* owner, Value value) {
    static_cast<Owner*>(owner)->*kField = value;
  }
};

using Tint = Field<Renderer, Color, &Renderer::color>;

// One number of a vector or a colour.
template <class Whole, int kIndex>
struct Element {
  static Holder Where() { return Whole::Where(); }
  static float Get(const SceneObject& object, Component* holder) {
    return Whole::Get(object, holder)[kIndex];
  }
  static void Set(SceneObject& object, Component* holder, float value) {
    // Reads the whole, changes one number and writes it back: setting element 0 of (2, 3) to 5
    // writes (5, 3). Tracks for "x" and "y" can therefore run side by side.
    auto whole = Whole::Get(object, holder);
    whole[kIndex] = value;
    Whole::Set(object, holder, whole);
  }
};

template <class Way>
Access Through() {
  using Value = std::invoke_result_t<decltype(Way::Get), SceneObject&, Component*>;
  // The empty Value matters for its type alone: it tells Keyframes how to read the keys. The
  // setter's std::get throws if it is handed another type.
  return {Value{}, Way::Where(),
          [](const SceneObject& object, Component* holder) -> KeyValue {
            return Way::Get(object, holder);
          },
          [](SceneObject& object, Component* holder, const KeyValue& value) {
            Way::Set(object, holder, std::get<Value>(value));
          }};
}

// The offsets share their accessors with the positions. The flag is what makes Animator::Pose add
// the earlier value.
const AnimatedProperty kProperties[] = {
    {"position", Through<Position>()},
    {"x", Through<Element<Position, 0>>()},
    {"y", Through<Element<Position, 1>>()},
    {"offset", Through<Position>(), /*isOffset=*/true},
    {"offsetX", Through<Element<Position, 0>>(), /*isOffset=*/true},
    {"offsetY", Through<Element<Position, 1>>(), /*isOffset=*/true},
    {"scale", Through<Scale>()},
    {"scaleX", Through<Element<Scale, 0>>()},
    {"scaleY", Through<Element<Scale, 1>>()},
    {"rotation", Through<Rotation>()},
    {"active", Through<Active>()},
    {"color", Through<Tint>()},
    {"alpha", Through<Element<Tint, 3>>()},
    {"opacity", Through<Field<CanvasGroup, float, &CanvasGroup::alpha>>()},
    {"fill", Through<Field<Image, float, &Image::fillAmount>>()},
    {"sprite", Through<ShownSprite>()},
};

}  // namespace

const AnimatedProperty* AnimatedProperty::Find(std::string_view name) {
  const auto property = std::ranges::find(kProperties, name, &AnimatedProperty::name);
  return property == std::end(kProperties) ? nullptr : property;
}
