// A copy of a goal's picture that flies from the board to its goal slot, with a soft shadow that
// follows it. It is lent by the object pool for one flight.
#pragma once

#include <string>

#include "engine/scene/component.h"

class Image;

class MissionItem : public Component {
 public:
  // Dresses the piece for a flight, unturned and at its natural size.
  Image& SetSprite(const std::string& spriteName);

  // Rises with every lending, so that a flight can tell that its piece was taken back.
  int Lending() const { return m_lending; }

  void Describe(Fields& field) override;

 private:
  void OnEnable() override { ++m_lending; }
  void OnLateUpdate() override;

  Handle<Image> m_image;
  // Optional.
  Handle<Image> m_shadow;
  // World units below the picture.
  float m_height = 0.2f;
  // Relative to the picture's scale.
  float m_size = 0.9f;
  float m_alpha = 0.5f;
  int m_lending = 0;
};
