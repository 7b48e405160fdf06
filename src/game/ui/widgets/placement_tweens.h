// Tween components that run their object's local scale or angles from "m_from" to "m_to".
#pragma once

#include "game/ui/widgets/tween_component.h"

class DOTweenScale : public TweenComponent {
 public:
  DOTweenScale() : TweenComponent(LoopType::Yoyo) {}

  // Also gives the object back the scale it had before this component first touched it.
  void ResetToBeginning() override;

  void Describe(Fields& field) override;

 private:
  TweenTarget Prepare() override;
  void Show(float progress) override;
  void InitDefult();

  Vec3 m_from{1};
  Vec3 m_to{1};
  std::optional<Vec3> m_defult;
};

// Turns through the whole difference of the angles, not the shortest way.
class DOTweenRotate : public TweenComponent {
 public:
  DOTweenRotate() : TweenComponent(LoopType::Restart) {}

  void Describe(Fields& field) override;

 private:
  void Show(float progress) override;

  Vec3 m_from;
  Vec3 m_to;
};
