// The shadow of an image that hops when it appears. The shadow follows the image, falls behind by
// "m_height" world units, and catches up again.
#pragma once

#include "engine/scene/component.h"

class Image;

class ImageShadow : public Component {
 public:
  void Describe(Fields& field) override;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnLateUpdate() override;
  Routine Co_Hop();

  Handle<Image> m_shadow;
  float m_height = 0.2f;
  float m_size = 0.9f;
  float m_fadeIn = 0.5f;
  float m_fadeOut = 0.5f;
  float m_moveHeight = 0;
};
