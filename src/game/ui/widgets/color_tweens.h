// Tween components that run the alpha or the whole colour from "from" to "to". They work on their
// object's sprite renderer or, when it has none, on its interface graphic.
#pragma once

#include "game/ui/widgets/tween_component.h"

class RendererTween : public TweenComponent {
 protected:
  RendererTween() : TweenComponent(LoopType::Yoyo) {}

  virtual void Paint(Color& color, float progress) const = 0;

 private:
  TweenTarget Prepare() override;
  void Show(float progress) override;

  Renderer* m_renderer = nullptr;
};

class DOTweenAlpha : public RendererTween {
 public:
  void Describe(Fields& field) override;

 private:
  void Paint(Color& color, float progress) const override;

  float from = 1;
  float to = 1;
};

class DOTweenColor : public RendererTween {
 public:
  void Describe(Fields& field) override;

 private:
  void Paint(Color& color, float progress) const override;

  Color from = kWhite;
  Color to = kWhite;
};
