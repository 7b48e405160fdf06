/*
 * Ties a block of text to its rectangle in the scene: the rectangle's size bounds the layout, and
 * one transform serves both drawing and finding links.
 */
#include "engine/text/text.h"

#include "engine/scene/scene_object.h"
#include "engine/ui/rect_transform.h"

std::optional<std::string> Text::LinkAt(Vec2 worldPoint) const {
  const Vec2 point = LayoutToWorld().Unmap({worldPoint, 0});
  for (const TextLayout::Link& link : Layout().links) {
    if (link.area.Contains(point)) return link.address;
  }
  return std::nullopt;
}

void Text::Draw(DrawList& list) const {
  DrawText(list, LayoutToWorld(), color);
}

void Text::Describe(Fields& field) {
  Graphic::Describe(field);
  DescribeText(field);
}

void Text::OnCreate() {
  Graphic::OnCreate();
  TakeDefaultFont();
}

Vec2 Text::BoxSize() const {
  return GetRect().Size();
}

Affine Text::LayoutToWorld() const {
  Affine toWorld = Object().LocalToWorld();
  // Layout positions count from the middle of the rectangle, which is mapped before the origin is
  // replaced.
  toWorld.origin = toWorld.Map(GetRect().LocalRect().Center());
  return toWorld;
}
