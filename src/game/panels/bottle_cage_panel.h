// A glass jar over a piece, which keeps the piece out of all play and takes no hit from bursts.
// Each key that bursts sends a copy of itself flying to every jar, and each landing takes a padlock
// off. When the last jar opens, the keys still on the board have nothing left to open and become
// plain pieces.
#pragma once

#include "engine/scene/routine.h"
#include "game/data/item_types.h"
#include "game/panels/panel.h"

class KeyItem;

class BottleCagePanel : public Panel {
 public:
  // Sends a key of the key's colour from the key's cell to this jar.
  void BottleBrust(const KeyItem& key);
  void MissionApply() override;

 private:
  // A stage that ends while keys are in flight leaves no hit running on the cell.
  void OnDisable() override;

  Routine Co_Open(ColorType color, Board* keyCell);
  void FlyKey(ColorType color, Board& keyCell, Action landed);
  void Open();
};
