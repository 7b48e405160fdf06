// A 2 by 2 tree, one layer listed in the stacks of its four cells. Each hit lights one of its
// jewels; the fourth throws four pieces from the jewels onto ordinary pieces across the board.
// It never leaves the board, and counts for no mission.
#pragma once

#include <vector>

#include "engine/scene/routine.h"
#include "game/panels/panel.h"

class ParticleSystem;

class JewelTreePanel : public Panel {
 public:
  static constexpr int kJewelsToRelease = 4;

  void Init(Board& board, const PanelData& data) override;
  // Jewels out, none lit.
  void Init();
  void Brust(Board* arroundRoot, BrustComplete Complete) override;
  void Describe(Fields& field) override;

  int JewelCnt = 0;
  bool IsProcess = false;

 private:
  Routine Co_Process(BrustComplete Complete);
  void LightJewel();
  Routine Co_Release();

  std::vector<Handle<SpriteRenderer>> m_ListJewel;
  Handle<SceneObject> m_Effect;
  bool m_RandJewel = true;
};
