// Starts an interface skeleton's starting animation when its object starts or becomes active, and
// puts the skeleton back in its set-up pose when the object becomes inactive.
#pragma once

#include "engine/animation/skeleton.h"
#include "engine/scene/component.h"

class SpineAniPlay : public Component {
 public:
  enum class PlayType { none, onStart, onEnable };

  // Nothing when there is no skeleton or its data lacks the starting animation.
  void Play();

  void Describe(Fields& field) override;

  Handle<Skeleton> skeletonGraphic;
  bool loop = false;
  PlayType playType = PlayType::none;
  float timeScale = 1;

 private:
  void OnStart() override;
  void OnEnable() override;
  void OnDisable() override;
};
