/*
 * Restarts the sparkle at each PlayEffect, stopping one that is still playing; without a Shine
 * nothing happens.
 */
#include "game/panels/magic_color_panel.h"

#include "engine/particles/particle_system.h"
#include "engine/scene/scene_fields.h"

void MagicColorPanel::PlayEffect() {
  if (!Shine) return;
  if (Shine->IsPlaying()) Shine->Stop();
  Shine->Play();
}

void MagicColorPanel::Describe(Fields& field) {
  Panel::Describe(field);
  field("Shine", Shine);
}
