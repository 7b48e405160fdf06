// Has the pictures of the stage that Play starts made ready while the map shows, so that the
// stage's first frames wait for none: the board's atlas pages and the stage's background. It draws
// nothing.
#pragma once

#include <vector>

#include "engine/render/renderer.h"

struct Sprite;

class NextStagePictures : public Renderer {
 public:
  void Draw(DrawList& list) const override;
  void Describe(Fields& field) override;

 private:
  // A sprite of each page that every stage draws.
  std::vector<const Sprite*> m_pages;
};
