// The base of every layer of a cell: floors, holes, cages, blocks, belts and markers. Its flags say
// what the cell's piece may do and what a burst does to the layer. Layers are pooled, so Init sets
// up everything that play may have changed.
#pragma once

#include <functional>
#include <vector>

#include "engine/input/pointer_listener.h"
#include "engine/scene/component.h"
#include "game/data/panel_types.h"

class Board;
class SpriteRenderer;
struct PanelData;
struct Sprite;

class Panel : public Component, public PointerListener {
 public:
  // Whether the hit took effect. A layer whose Defence is 0 at that moment is destroyed.
  using BrustComplete = std::function<void(bool counted, Panel& panel)>;

  virtual void Init(Board& board, const PanelData& data);
  // Takes a hit from a burst in its own cell, or in the neighbour `arroundRoot`. The cell stays
  // busy until Complete is called, which happens exactly once.
  virtual void Brust(Board* /*arroundRoot*/, BrustComplete Complete) { Complete(false, *this); }
  // A quarter of a second after each hit that counted.
  virtual void MissionApply() {}

  // The layer was laid during play.
  virtual void Create() {}
  // A creator has handed out a piece.
  virtual void AddAction() {}
  virtual void PlayEffect() {}
  // Pops the picture out, holds it for `interval` and puts it back.
  virtual void PlaySpriteAni(float interval);

  // The look for so many hit points, if there is one.
  virtual void SetSprite(int def);
  void SetVisible(bool visible);
  void Shake(float power, float duration, int count);

  // Holds its piece, and does not let it fall.
  bool IsCage() const { return ItemExist && !ItemDrop; }
  // Keeps pieces out for good.
  bool IsFixed() const { return !ItemExist && !PanelDestroy; }
  bool IsNeverMission() const { return !TogetherMission && !PanelDestroy; }
  bool IsHole() const { return m_PanelType == PanelType::Default_Empty; }

  void Describe(Fields& field) override;

  // From the template.
  std::vector<const Sprite*> List_Sprite;
  int DestoryScore = 0;
  bool ItemExist = true;  // What a piece may do in the cell: be there, fall, match, swap, burst.
  bool ItemDrop = true;
  bool ItemMatch = true;
  bool ItemSwitch = true;
  bool ItemBrust = true;
  bool PanelBrust = true;       // A burst can hit the layer.
  bool PanelDestroy = true;     // It can leave the cell.
  bool ArountBrust = true;      // A burst in a neighbouring cell hits it too.
  bool TogetherMission = true;  // The cell can serve missions while the layer is there.

  // Null for a layer that shows nothing.
  SpriteRenderer* m_SpriteRender = nullptr;
  Board* m_Board = nullptr;
  PanelType m_PanelType{};
  // Hit points; for some layers a colour or a shape.
  int Defence = 1;
  int Value = 0;

 protected:
  void OnCreate() override;

 private:
  // A booster reaches a cell that has no piece through its layers.
  void OnPointerDown(const PointerEvent& event) override;

  void ResetSprite();

  Vec3 m_spriteRest;
  bool bShaking = false;
};
