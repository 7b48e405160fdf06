// The first scene: it shows the logo for a moment, then loads the game.
#pragma once

#include "engine/scene/component.h"

class Splash : public Component {
 public:
  void Describe(Fields& field) override;

 private:
  void OnStart() override;
  Routine CompanylogoStart();

  Handle<SceneObject> googlelogo;
};
