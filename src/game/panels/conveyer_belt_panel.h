// One cell of a belt, which carries its pieces one cell on after every move. What leaves the last
// cell comes back in at the first as a copy, so the pieces on a belt go round without end. A turn
// lifts the pieces of every cell first, then moves each cell's predecessor's piece into it.
#pragma once

#include "game/data/conveyer_belt_info.h"
#include "game/panels/panel.h"

class Animator;

class ConveyerBeltPanel : public Panel {
 public:
  static constexpr float ConveyerBeltSpeed = 1.2f;  // World units per second.

  void Init(Board& board, const PanelData& data) override;
  void Brust(Board* /*arroundRoot*/, BrustComplete Complete) override { Complete(false, *this); }
  void PlayEffect() override;
  void Describe(Fields& field) override;

  // The arrows run while the belt turns.
  void SetArrow(bool onoff);
  // The start of a turn: the cell lets go of its piece, which the next cell then takes.
  void ConveyerBeltInItSetting();
  // Complete comes once, when this cell's share of the turn is over.
  void ConveyerBeltMove(Action Complete);
  void ConveyerBeltStop() { SetArrow(false); }

  ConveyerBeltInfo m_ConveyerBeltInfo;
  // Of a belt's start: the cell at its end.
  Board* m_EndBoard = nullptr;

 private:
  void ConveyerBeltMove_Start(Action Complete);
  void ConveyerBeltMove_Mid(Action Complete);
  void ConveyerBeltMove_End(Action Complete);
  void SetLooks();
  // The side of the cell where the belt meets the rest of the board: its way in at the start, its
  // way out at the end.
  ConveyerBeltDir OpenSide() const;

  Handle<SceneObject> m_Mask;
  Handle<SceneObject> m_Particle;
  Handle<Animator> m_moveAnimator1;  // For a straight piece of belt,
  Handle<Animator> m_moveAnimator2;  // and for a corner.
  Handle<Animator> m_moveAnimator;
};
