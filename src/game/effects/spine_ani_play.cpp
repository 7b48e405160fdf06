/*
 * Plays the skeleton's own starting animation on track 0, with the loop and speed held in the
 * fields, at the moment playType picks; with `none` it waits for a direct call to Play.
 */
#include "game/effects/spine_ani_play.h"

#include "engine/scene/scene_fields.h"

void SpineAniPlay::Describe(Fields& field) {
  field("skeletonGraphic", skeletonGraphic);
  field("loop", loop);
  field("playType", playType);
  field("timeScale", timeScale);
}

void SpineAniPlay::Play() {
  if (!skeletonGraphic || skeletonGraphic->startingAnimation.empty()) return;
  const std::string& name = skeletonGraphic->startingAnimation;
  if (!skeletonGraphic->Data().FindAnimation(name)) return;
  skeletonGraphic->Play(0, name, {loop, timeScale});
}

void SpineAniPlay::OnStart() {
  if (playType == PlayType::onStart) Play();
}

void SpineAniPlay::OnEnable() {
  if (playType == PlayType::onEnable) Play();
}

void SpineAniPlay::OnDisable() {
  if (skeletonGraphic) skeletonGraphic->ClearTracks();
}
