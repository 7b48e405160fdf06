// Jam: a cover that spreads from match to match. It is never hit. Each frame it picks its picture,
// turn and corner pieces from the cells around it, so that neighbouring jam reads as one sheet.
#pragma once

#include <vector>

#include "game/panels/panel.h"

class JamPanel : public Panel {
 public:
  void Init(Board& board, const PanelData& data) override;
  // Fades in, and counts for the jam mission.
  void Create() override;
  void MissionApply() override;

  // Only the tiling chooses the picture.
  void SetSprite(int /*def*/) override {}
  void SetSprite();
  void SetSprite(int def, float rot);
  void SetSpriteEdge(bool lefttop, bool topright, bool rightbottom, bool bottomleft);

  static bool IsPanel(const Board* bd);

  void Describe(Fields& field) override;

  // Drawn where two covered sides meet round an uncovered corner cell: top left, top right,
  // bottom right, bottom left.
  std::vector<Handle<SceneObject>> List_SpriteEdge;

 protected:
  void OnUpdate() override { SetSprite(); }
};
