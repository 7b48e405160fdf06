// Two pictures that frame the board from above and below, standing just outside its playable rows.
#pragma once

#include "engine/scene/component.h"

class Image;

class UIBlock : public Component {
 public:
  void Describe(Fields& field) override;

 private:
  void OnEnable() override;
  // Where a height of the board camera's world lies in the interface camera's.
  static float InterfaceHeightOf(float boardY);

  Handle<Image> Top_spr;
  Handle<Image> Bottom_spr;
};
