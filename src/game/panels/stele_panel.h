// A tablet buried under several cells, one layer listed in each of their stacks. It opens, counts
// for its mission and leaves all its cells once the last cover over it breaks; when the last tablet
// is found, every cover left on the board goes too.
#pragma once

#include <vector>

#include "game/panels/panel.h"

class StelePanel : public Panel {
 public:
  // From the top left cell to the middle of the shape, where the tablet's picture stands.
  static Vec3 GetCorrectPos(int steletype);

  // The covered cells, top left first; Defence holds the shape.
  void SetSteleBoards(SteleType type);
  void Init(Board& board, const PanelData& data) override;
  // Called when a cover over it breaks. It never completes a hit of its own.
  void Brust(Board* arroundRoot, BrustComplete Complete) override;
  void MissionApply() override;

  std::vector<Board*> m_ListSteleBoard;

 private:
  bool IsCovered() const;
  static void ClearAllCovers();
};
