// One page of a stage's tutorial, as the scene sets it up: the cells and display objects that it
// uncovers, the swap that it asks for, what the talking character says, and which buttons it
// offers. The tutorial only reads it.
#pragma once

#include <vector>

#include "engine/base/math.h"
#include "engine/scene/component.h"
#include "game/data/item_types.h"

// Where an object that a page points at lies.
enum class UIType { WorldMap, ThreeMatch, Popup };
// The side on which the character stands beside the talk box.
enum class TutorialCharacterPosition { None, Left, Right };

// A cell of the board that the page uncovers.
struct BoardInfo {
  // A cell of the swap that the page asks for: the finger points here, and the swap must use it.
  bool touch = false;
  // Column and row from the top left.
  Vec2 coordinate;
  // Moves the cut-out, in display units with y downwards, and grows it.
  Vec2 addPos;
  Vec2 addSize;
  // The piece on the cell is highlighted.
  bool focus = false;

  Vec2i Cell() const { return {static_cast<int>(coordinate.x), static_cast<int>(coordinate.y)}; }
  void Describe(Fields& field);
};

// An object of the display that the page uncovers, picked by its index among the display's
// tutorial targets.
struct TargetInfo {
  bool touch = false;
  bool arrow = false;
  UIType type = UIType::ThreeMatch;
  int index = 0;
  // The cut-out's size, and its shift from the object's middle.
  Vec2 bound;
  Vec2 pos;

  void Describe(Fields& field);
};

class TutorialInfo : public Component {
 public:
  // The touch cells, in the order of the swap.
  std::vector<const BoardInfo*> TouchCells() const;

  void Describe(Fields& field) override;

  int m_Stage = 0;
  // Pages 0 to 10 are used.
  int m_Page = 0;
  std::vector<BoardInfo> List_MaskBoard;
  std::vector<TargetInfo> List_MaskTarget;
  TutorialCharacterPosition CharacterPosition = TutorialCharacterPosition::Right;
  // The talk box's height on the screen.
  float m_TalkBox_Hight = 0;
  // The arrow points up at its target from below; else down from above.
  bool m_ArrowBottom = false;
  bool m_DisableSkipBtn = false;
  bool m_DisableNextBtn = false;
  // Every playable cell is uncovered.
  bool m_MaskAll = false;
  // Below 1: no talk box.
  int m_TextTableIndex = 0;
  // The colours of the next pieces to enter the board.
  std::vector<ColorType> List_Seed;
};
