// A pooled text in the world that shows for a second, fades and goes back to the pool.
#pragma once

#include "engine/scene/component.h"

class TextMesh;

class AniText : public Component {
 public:
  void Play();
  void Restore();

  void Describe(Fields& field) override;

  Handle<TextMesh> Text;

 private:
  void OnDisable() override;
};
