// The layers that never take a hit.
#pragma once

#include "game/panels/panel.h"

class UI2DSpriteAnimationEx;
class UIMask;

// The floor tile.
class DefaultPanel : public Panel {
 public:
  // Below 0, the light or dark square of a checkerboard.
  void SetSprite(int def) override;
};

class FixedPanel : public Panel {};

// A cell in which pieces on their way are hidden.
class MaskedPanel : public Panel {
 public:
  void Init(Board& board, const PanelData& data) override;
  void SetSprite(int /*def*/) override {}
  void Describe(Fields& field) override;

 private:
  Handle<UIMask> m_Mask;
};

// A hole: no part of the field. Pieces fall past it.
class EmptyPanel : public MaskedPanel {};

// A spawn point inside the board.
class CreatorEmptyPanel : public MaskedPanel {};

// A dispenser, which turns its handle for each piece.
class CreatorPanel : public MaskedPanel {
 public:
  void AddAction() override;
  void Describe(Fields& field) override;

 private:
  Handle<SpriteRenderer> sr_handle;
  Vec3 rotation{0, 0, -360};
};

// The marker on the edge of a cell where food is collected.
class FoodArvPanel : public Panel {
 public:
  void Init(Board& board, const PanelData& data) override;
  void PlaySpriteAni(float interval) override;
  void Describe(Fields& field) override;

 private:
  Handle<UI2DSpriteAnimationEx> m_SpriteAnim;
};
