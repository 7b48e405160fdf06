#include "game/panels/warp_panel.h"

#include "engine/particles/particle_system.h"
#include "engine/scene/scene_fields.h"
#include "game/board/ui_mask.h"

void WarpPanel::Init(Board& board, const PanelData& data) {
  Panel::Init(board, data);
  if (!m_mask) return;
  SceneObject& mask = m_mask->Object();
  const Vec3 at = mask.LocalPosition();
  // MaskDepth counts from the cell's plane, while the mask is placed relative to the panel, so the
  // panel's own z is taken off: depth 0.1 with the panel at -0.05 gives 0.15.
  mask.SetLocalPosition({at.x, at.y, MaskDepth() - Object().LocalPosition().z});
}

void WarpPanel::PlayEffect() {
  if (Particle && !Particle->IsPlaying()) Particle->Play();
}

void WarpPanel::Describe(Fields& field) {
  Panel::Describe(field);
  field("Particle", Particle);
  field("m_mask", m_mask);
}
