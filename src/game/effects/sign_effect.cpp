/*
 * Makes an object blink by laying a copy over it whose colour swings between dark and white. An
 * object with a skeleton gets a clone whose material colour is driven by `tweener`; any other gets
 * its sprite copied into `m_Sr`, which is tinted directly. Both tweens are endless, so `ReStore`
 * and `OnDisable` have to kill them.
 */
#include "game/effects/sign_effect.h"

#include "engine/scene/scene_fields.h"
#include "game/core/object_pool.h"
#include "game/effects/skeleton_clone.h"
#include "game/items/item.h"

namespace {

constexpr float kTowardViewer = 0.01f;
constexpr float kCellSize = 0.72f;
constexpr float kFlashTime = 0.1f;
constexpr Color kDark{0.16f, 0.06f, 0.04f, 1};

}  // namespace

void SignEffect::Describe(Fields& field) {
  field("m_Sr", m_Sr);
}

void SignEffect::Play(SpriteRenderer& render, float time, float size) {
  SceneObject& marked = render.Object();
  // The new parent keeps the old world placement, so position, scale and rotation are all set
  // again after it.
  Object().SetParent(marked, Keep::WorldPlacement);
  const Vec3 pos = marked.Position();
  Object().SetPosition({pos.x, pos.y, pos.z - kTowardViewer});
  Object().SetLocalScale(size);
  Object().SetLocalRotation(0);

  skeletonAnimation = marked.GetComponentInChildren<Skeleton>();
  if (skeletonAnimation) {
    FlashSkeleton(*skeletonAnimation);
  } else if (m_Sr) {
    m_Sr->Object().SetActive(true);
    ShowSprite(render);
    tween::Kill(*m_Sr);
    m_Sr->color = kDark;
    // Each leg takes 0.1 seconds, so a full blink from dark to white and back lasts 0.2.
    tween::Tint(*m_Sr, kWhite, kFlashTime).SetLoops(kEndlessLoops, LoopType::Yoyo);
  }
  CallAfter(time, [this] { ReStore(); });
}

void SignEffect::FlashSkeleton(Skeleton& skeleton) {
  // A reused instance may still show the sprite of an earlier flash, which would cover the clone.
  if (m_Sr) {
    m_Sr->sprite = nullptr;
    m_Sr->Object().SetActive(false);
  }
  skeletonClone = &Object().GetOrAddComponent<SkeletonClone>();
  skeletonClone->Initialize(&skeleton, /*isPosSync=*/true);
  skeletonClone->SetMatColor(kDark);
  tweener.Kill();
  tweener = tween::Value(*this, 0, 1, kFlashTime, [this](float light) {
              if (skeletonClone) skeletonClone->SetMatColor(glm::mix(kDark, kWhite, light));
            }).SetLoops(kEndlessLoops, LoopType::Yoyo);
}

void SignEffect::Play(Item& item, float time, float size) {
  // Remembering the piece is what makes `OnUpdate` follow its sprite; the renderer version alone
  // leaves this empty.
  m_Item = &item;
  if (item.m_SpriteRender) Play(*item.m_SpriteRender, time, size);
}

void SignEffect::ReStore() {
  if (m_Sr) tween::Kill(*m_Sr);
  tweener.Kill();
  tweener = {};
  m_Item = nullptr;
  skeletonAnimation = nullptr;
  if (skeletonClone) skeletonClone->Cleanup();
  if (ObjectPool::Instance) ObjectPool::Instance->Restore(Object());
}

// Covers the object being switched off without passing through `ReStore`.
void SignEffect::OnDisable() {
  if (m_Sr) tween::Kill(*m_Sr);
  tweener.Kill();
}

void SignEffect::OnUpdate() {
  // In the skeleton case `m_Sr` is hidden and the clone does the showing, so there is no sprite to
  // keep up with.
  if (!m_Item || !m_Sr || !m_Item->m_SpriteRender || skeletonAnimation) return;
  // Only the sprite and size change here, so the running tint carries on without a jump.
  if (m_Item->m_SpriteRender->sprite != m_Sr->sprite) ShowSprite(*m_Item->m_SpriteRender);
}

void SignEffect::ShowSprite(const SpriteRenderer& render) {
  m_Sr->sprite = render.sprite;
  m_Sr->size = Vec2(kCellSize);
}
