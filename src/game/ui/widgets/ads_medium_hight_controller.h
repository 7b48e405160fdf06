// Keeps a panel clear of the medium-size banner at the foot of the screen: while one is up, the
// panel stands on it, "offset" units above, "heightHalf" being half the panel's height. With no
// banner, or for a player who has bought the game free of ads, the panel keeps its place.
#pragma once

#include "engine/scene/component.h"

class AdsMediumHightController : public Component {
 public:
  void Describe(Fields& field) override;

 private:
  void OnEnable() override;
  void OnUpdate() override;

  float heightHalf = 0;
  float offset = 0;
  // The banner height seen last.
  float defult = 0;
};
