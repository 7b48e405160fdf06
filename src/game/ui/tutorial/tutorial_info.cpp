/*
 * Ties a tutorial page's fields to their names in the scene and picks out the cells of its swap.
 */
#include "game/ui/tutorial/tutorial_info.h"

#include "engine/scene/scene_fields.h"

void BoardInfo::Describe(Fields& field) {
  field("touch", touch);
  field("coordinate", coordinate);
  field("addPos", addPos);
  field("addSize", addSize);
  field("focus", focus);
}

void TargetInfo::Describe(Fields& field) {
  field("touch", touch);
  field("arrow", arrow);
  field("type", type);
  field("index", index);
  field("bound", bound);
  field("pos", pos);
}

// The pointers lead into List_MaskBoard, so they hold only while that list is unchanged. List
// order is kept, and it matters: TutorialManager takes the first cell for the swap's first piece
// and the second for the other.
std::vector<const BoardInfo*> TutorialInfo::TouchCells() const {
  std::vector<const BoardInfo*> cells;
  for (const BoardInfo& cell : List_MaskBoard) {
    if (cell.touch) cells.push_back(&cell);
  }
  return cells;
}

void TutorialInfo::Describe(Fields& field) {
  field("m_Stage", m_Stage);
  field("m_Page", m_Page);
  field("List_MaskBoard", List_MaskBoard);
  field("List_MaskTarget", List_MaskTarget);
  field("CharacterPosition", CharacterPosition);
  field("m_TalkBox_Hight", m_TalkBox_Hight);
  field("m_ArrowBottom", m_ArrowBottom);
  field("m_DisableSkipBtn", m_DisableSkipBtn);
  field("m_DisableNextBtn", m_DisableNextBtn);
  field("m_MaskAll", m_MaskAll);
  field("m_TextTableIndex", m_TextTableIndex);
  field("List_Seed", List_Seed);
}
