/*
 * Builds a quad that writes depth only, and a collider of the same rectangle that can be switched
 * off. Build must run again after a change of size or depth, since mesh and collider copy those
 * values. Enabling and disabling keep the shared list of live masks current.
 */
#include "game/board/ui_mask.h"

#include "engine/input/box_collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene_fields.h"
#include "game/core/match_define.h"

void UIMask::Build() {
  const Rect rect{{}, size};
  MeshRenderer& renderer = Object().GetOrAddComponent<MeshRenderer>();
  m_renderer = &renderer;
  renderer.isDepthMask = true;
  renderer.SetMesh(Mesh::Quad(rect, -depth));
  BuildCollider(rect);
}

void UIMask::BuildCollider(const Rect& rect) {
  // With no collider wanted and none present, nothing is added. One left from an earlier Build is
  // resized and switched off, not removed.
  if (!createBoxCollider && !Object().GetComponent<BoxCollider>()) return;
  BoxCollider& collider = Object().GetOrAddComponent<BoxCollider>();
  collider.center = {rect.Center(), -depth};
  collider.size = rect.Size();
  collider.SetEnabled(createBoxCollider);
}

void UIMask::CoverCell() {
  // The quad lies `depth` before the object, so it ends at -depth / 2 in the space of the parent's
  // parent. With depth 1 and the parent at z 0.3, the mask gets z 0.2 and the quad 0.3 + 0.2 - 1 =
  // -0.5.
  const float z = depth / 2 - Object().Parent()->LocalPosition().z;
  Object().SetLocalPosition({-MatchDefine::BoardWidth / 2, -MatchDefine::BoardHeight / 2, z});
}

void UIMask::ReshapeBounds(Vec2 dMin, Vec2 dMax) {
  // `dMin` is mapped while the object still stands at its old place. A mask of width 1 with x
  // shifts of -0.5 and 0.5 starts half a unit further left and becomes 2 wide.
  Object().SetPosition(Object().LocalToWorld().Map(dMin));
  size += dMax - dMin;
  Build();
}

void UIMask::OnEnable() {
  s_live.emplace_back(this);
}

void UIMask::OnDisable() {
  // Handles whose mask is already gone are dropped in the same pass.
  std::erase_if(s_live, [this](const Handle<UIMask>& mask) { return !mask || mask.Get() == this; });
}

void UIMask::Describe(Fields& field) {
  field("size", size);
  field("depth", depth);
  field("createBoxCollider", createBoxCollider);
}
