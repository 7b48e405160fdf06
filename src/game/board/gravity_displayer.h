// A cell's arrow, which shows the way its pieces fall. Each arrow sets off those of the cells it
// feeds, so a wave runs down every chain.
#pragma once

#include <array>
#include <bitset>

#include "engine/base/curve.h"
#include "engine/scene/component.h"
#include "game/core/match_define.h"

class Board;
class SpriteRenderer;
struct Sprite;

class GravityDisplayer : public Component {
 public:
  // No arrow of this stage has pointed anywhere but down.
  static inline bool UseDefaultGravity = true;

  static void ClearData() { UseDefaultGravity = true; }

  void Play() { Play({}); }
  // Fades the arrow out, and sets off no other.
  void Disable();
  void Hide();

  void Describe(Fields& field) override;

 private:
  // The cells that a wave has come through. It ends where it meets one of them again.
  using Trail = std::bitset<MatchDefine::CellCount>;

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

  void Play(Trail trail);
  void SwitchOff();
  Routine RunAnimation(Trail trail);
  Routine DisableAnimation();

  // By DROP_DIR.
  std::array<const Sprite*, 4> m_dropDirections{};
  Handle<SpriteRenderer> m_target;
  // Both over the fraction of the play that has passed.
  Curve alphaCurve;
  Curve positionCurve;

  Board* m_Board = nullptr;
  RoutineHandle AnimationRoutine;
};
