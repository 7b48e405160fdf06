/*
 * Puts a sprite on a picture and its optional shadow, and on each late update places the shadow
 * anew from the picture.
 */
#include "game/ui/hud/mission_item.h"

#include "engine/scene/scene_fields.h"
#include "engine/ui/image.h"
#include "game/ui/hud/goal_item.h"

namespace {

void Dress(Image& image, const Sprite* sprite) {
  image.sprite = sprite;
  // The size is taken from the sprite, which must therefore be set first.
  image.SetNativeSize();
  image.Object().SetLocalScale(1);
  image.Object().SetLocalRotation(0);
}

}  // namespace

void MissionItem::Describe(Fields& field) {
  field("m_image", m_image);
  field("m_shadow", m_shadow);
  field("m_height", m_height);
  field("m_size", m_size);
  field("m_alpha", m_alpha);
}

Image& MissionItem::SetSprite(const std::string& spriteName) {
  const Sprite* sprite = GoalItem::FindSprite(spriteName);
  Dress(*m_image, sprite);
  if (m_shadow) {
    Dress(*m_shadow, sprite);
    m_shadow->color = {0, 0, 0, m_alpha};
  }
  return *m_image;
}

void MissionItem::OnLateUpdate() {
  if (!m_shadow) return;
  const SceneObject& image = m_image->Object();
  SceneObject& shadow = m_shadow->Object();
  // The offset is along the world's vertical, so the shadow stays below a picture that turns.
  shadow.SetPosition(image.Position() - Vec3(0, m_height, 0));
  // With a size of 0.9, a picture shrunk to 0.5 has a shadow of 0.45.
  shadow.SetLocalScale(image.LocalScale() * m_size);
  shadow.SetLocalRotation(image.LocalRotation());
}
