// The first scene: it shows the logo for a moment, then loads the game.
#pragma once

#include "engine/scene/component.h"

class Splash : public Component {
 public:
  // However fast the machine, the logo stays this long.
  static constexpr float kLogoSeconds = 0.9f;

  void Describe(Fields& field) override;

 private:
  void OnStart() override;
  Routine CompanylogoStart();

  Handle<SceneObject> googlelogo;
};
