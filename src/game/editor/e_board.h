// One cell of the stage editor's grid. It holds up to six layers in fixed slots, a piece, the
// focus mark and the drop arrows, applies the rules of which layers may share a cell, takes the
// mouse's presses, drags and wheel, and writes itself into the edited stage after every change.
// It keeps whatever a stage file gave it, so a layer or piece that no palette entry offers
// survives being written back.
#pragma once

#include <optional>
#include <vector>

#include "engine/base/math.h"
#include "game/data/conveyer_belt_info.h"
#include "game/data/stage.h"
#include "game/editor/comp.h"
#include "game/editor/drop_e_board.h"

class EditorGrid;
struct LayerRules;

// Ground, stele, mission floor, under, upper and top, from the bottom up.
enum class Slot { D, B, F, Un, Up, T };
constexpr int kSlotCount = 6;
Slot SlotOf(PanelType type);

// Which picture the ground slot shows: none, one of the floor's three sprites (the two of the
// checkerboard and the tile), or the ground's own.
enum class Ground { Hidden, PanelD_Spr1, PanelD_Spr2, PanelD_Spr3, Own };

enum class MouseButton { Left, Right, Other };

class EBoard {
 public:
  EBoard(EditorGrid& editor, int index);

  void Reset();

  void SetPanel(const PanelComp& entry, bool save);
  void SetPanel_Click(const PanelComp& entry);
  void DeletePanel(const PanelComp& entry);
  void SetItem(const ItemComp& entry, bool save);
  void DeleteItem();
  void SetEtc();
  void DeleteEtc();
  void IninDropDir(const std::vector<DROP_DIR>& dirs);
  void SetDropDir(const DropComp& entry, bool save);
  void DeleteDropDir();

  // Puts a loaded layer in its slot with its own defence, value and belt.
  void LoadLayer(const PanelData& layer);

  void SaveCopyData();

  bool CheckPossbleItem() const;
  bool CheckBoardMission() const;
  bool CheckPossbleItem(const PanelComp& entry) const;
  bool CheckPossbleTogetherMission(const PanelComp& entry) const;

  // The cells a stele of that shape anchored here covers; none when it would leave the board or
  // meet another stele.
  std::vector<int> GetSteleBoads(SteleType shape) const;

  // The pointer over the cell. A press or a drag over cells paints with the left button and
  // erases with the right; the release, given to the cell where the press began, ends the drag
  // and makes a belt of it when the belt is selected.
  void EventPointerDown(MouseButton button, Vec2 position);
  void EventPointerEnter();
  void EventPointerExit() { MouseOver = false; }
  void EventPointerUp(Vec2 position);
  void OnLeftSingleDown();
  void OnRightSingleDown();

  // The frame's wheel, while the pointer is over the cell: a warp's pair number with Left
  // Control, else a belt's free end.
  void ReadWheel(float delta);

  // Belts (e_board_belts.cpp).
  void ListEboard_Add();
  void ListEboard_Clear();
  void ConveyerBeltSetting(Vec2 endPos);
  void ConveyerBeltUpdate(bool save);

  const std::optional<PanelData>& Layer(Slot slot) const;
  bool HasLayer(PanelType type) const;

  // The six layer slots, from the bottom up: the layer each holds, as its palette entry placed it
  // or the stage file gave it.
  std::optional<PanelData> PanelD_Comp;   // Ground.
  std::optional<PanelData> PanelB_Comp;   // Stele.
  std::optional<PanelData> PanelF_Comp;   // Mission floor.
  std::optional<PanelData> PanelUn_Comp;  // Under the piece.
  std::optional<PanelData> PanelUp_Comp;  // Over the piece.
  std::optional<PanelData> PanelT_Comp;   // Top.

  int X = 0, Y = 0, INDEX = 0;
  EditorGrid& Edit_Mgr;
  Stage* CCS = nullptr;
  std::optional<ItemComp> Item_Comp;
  bool m_HasFocus = false;
  DropEBoard Drop_EBoard;
  int PanelB_Value = 0;  // The INDEX of the stele's anchor cell.
  int PanelT_Value = 0;  // The warp's pair number.
  ConveyerBeltInfo m_ConveyerBeltInfo;
  Ground m_Ground = Ground::Hidden;
  bool m_ShowEndMarker = false;
  bool MouseOver = false;
  float AxiScrollWheel = 0;

 private:
  std::optional<PanelData>& SlotData(Slot slot);
  bool AllLayersAllow(bool LayerRules::*rule) const;
  void Take(Slot slot, const PanelComp& entry);
  void Empty(std::initializer_list<Slot> slots);
  // Whatever else a cell holds stands on a floor.
  void PlaceGroundUnder();
  void PlaceOther(const PanelComp& entry, bool save);
  void PlaceQuarters(const PanelComp& entry, PanelType first);
  void PlaceStele(const PanelComp& entry);
  void TurnBeltEnd(float delta);
  bool TryCloseLoop(bool save);
};
