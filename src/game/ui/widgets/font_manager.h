// Gives its object's Text the font of the chosen language, and lets it shrink to fit its box.
#pragma once

#include "engine/scene/component.h"

class FontManager : public Component {
 public:
  // Happens by itself on every enabling.
  void FontSetting();

  void Describe(Fields& field) override;

 private:
  void OnEnable() override { FontSetting(); }

  bool SetBestFit = true;
};
