// A renderer that fills a rectangle on a canvas, and may catch the pointer there.
#pragma once

#include "engine/render/renderer.h"

class RectTransform;

class Graphic : public Renderer {
 public:
  RectTransform& GetRect() const { return *m_rect; }

  void Describe(Fields& field) override;

  // The pointer stops here: it is over the interface, and reaches nothing further behind.
  bool catchesPointer = false;

 protected:
  // An override calls this first.
  void OnCreate() override;

 private:
  RectTransform* m_rect = nullptr;
};
