/*
 * Works out which part of a rectangle a picture covers and hands it to the draw list as one quad
 * or one nine-slice. FullArea gives the area at full fill, Draw cuts it from the right and picks
 * the kind of drawing, and DrawSliced adapts a bordered sprite to what is left. Draw stores
 * nothing, so a changed field shows at the next call.
 */
#include "engine/ui/image.h"

#include "engine/render/sprite.h"
#include "engine/scene/scene_fields.h"
#include "engine/ui/rect_transform.h"

namespace {

// Cuts the drawn area and the texture coordinates alike: at 0.25, a width from 0 to 200 becomes 0
// to 50, at full height.
Rect LeftPart(const Rect& rect, float fraction) {
  return {rect.min, rect.PointAt({fraction, 1})};
}

bool HasBorder(const Sprite& sprite) {
  const SliceBorder& border = sprite.border;
  return border.left + border.bottom + border.right + border.top > 0;
}

}  // namespace

void Image::SetNativeSize() {
  if (sprite) GetRect().SetSize(sprite->size);
}

void Image::Draw(DrawList& list) const {
  const float fill = Clamp01(fillAmount);
  const Rect area = LeftPart(FullArea(), fill);
  if (area.IsEmpty()) return;

  const Affine& toWorld = Object().LocalToWorld();
  if (!sprite) {
    list.AddQuad({nullptr, color, blend}, toWorld, area, {});
  } else if (HasBorder(*sprite) && !preserveAspect) {
    DrawSliced(list, area);
  } else {
    // The same fraction cuts both, so the picture is cropped and not squeezed.
    list.AddQuad({sprite->texture, color, blend}, toWorld, area, LeftPart(sprite->uv, fill));
  }
}

void Image::Describe(Fields& field) {
  Graphic::Describe(field);
  field("sprite", sprite);
  field("preserveAspect", preserveAspect);
  field("borderScale", borderScale);
  field("fillAmount", fillAmount);
  field("blend", blend);
  field.Require(borderScale > 0, "borderScale must be above 0");
}

void Image::OnCreate() {
  Graphic::OnCreate();
  // Anchors set apart count as a size too, so a stretching rectangle does not get the sprite's
  // size added to its span.
  if (!GetRect().HasSize()) SetNativeSize();
}

// A bar too empty for its two ends shrinks in height as well, so that it stays inside its trough.
void Image::DrawSliced(DrawList& list, Rect area) const {
  const float ends = (sprite->border.left + sprite->border.right) * borderScale;
  // A rectangle narrower than both ends counts as full at its own width, so it does not shrink at
  // a fill of 1.
  const float shortest = std::min(ends, GetRect().Size().x);
  // With ends of 20 each and an area cut to 20, this is 20 / 40 = 0.5: a height of 30 becomes 15,
  // and the margins are drawn at half scale.
  const float shrink = area.Size().x < shortest ? area.Size().x / shortest : 1;
  const float inset = area.Size().y * (1 - shrink) / 2;
  area.min.y += inset;
  area.max.y -= inset;
  list.AddSlicedSprite(*sprite, Object().LocalToWorld(), area, borderScale * shrink, color, blend);
}

Rect Image::FullArea() const {
  const Rect whole = GetRect().LocalRect();
  if (!sprite || !preserveAspect) return whole;

  const Vec2 room = whole.Size() / sprite->size;
  // The tighter axis decides: a 50 by 50 sprite in 200 by 100 has room 4 and 2, so it is drawn at
  // 100 by 100.
  const Vec2 half = sprite->size * std::min(room.x, room.y) / 2.f;
  return {whole.Center() - half, whole.Center() + half};
}

Graphic& CatchPointerOn(SceneObject& object) {
  Graphic* graphic = object.GetComponent<Graphic>();
  if (!graphic) {
    graphic = &object.AddComponent<Image>();
    // A graphic that was there already keeps its colour.
    graphic->color.a = 0;
  }
  graphic->catchesPointer = true;
  return *graphic;
}
