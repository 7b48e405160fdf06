// One cell of the stage editor's grid. It holds up to six layers in fixed slots, a piece, the
// focus mark and the drop arrows, applies the rules of which layers may share a cell, and writes
// itself into the edited stage after every change. It keeps whatever a stage file gave it, so a
// layer that no palette entry offers survives being written back.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "game/data/conveyer_belt_info.h"
#include "game/data/stage.h"
#include "game/editor/comp.h"

class EditorGrid;

// Ground, stele, mission floor, under, upper and top, from the bottom up.
enum class Slot { D, B, F, Un, Up, T };
constexpr int kSlotCount = 6;
Slot SlotOf(PanelType type);

// The shown arrows, in the order Drop_U, Drop_D, Drop_L, Drop_R, Drop_Last. An arrow points the
// way pieces move, so Drop_U stands for a cell fed from below (D).
enum class DropArrow { Drop_U, Drop_D, Drop_L, Drop_R, Drop_Last };
constexpr int kArrowCount = 5;

// Which picture the ground slot shows.
enum class Ground { Hidden, Spr1, Spr2, Spr3, Own };

struct EditorPiece {
  ItemType type = ItemType::Normal;
  ColorType color = ColorType::Rnd;
  bool operator==(const EditorPiece&) const = default;
};

class EBoard {
 public:
  EBoard(EditorGrid& editor, int index);

  void Reset();

  void SetPanel(const Comp& entry, bool save);
  void SetPanel_Click(const Comp& entry);
  void DeletePanel(const Comp& entry);
  void SetItem(EditorPiece piece, bool save);
  void DeleteItem();
  void SetEtc();
  void DeleteEtc();
  void IninDropDir(const std::vector<DROP_DIR>& dirs);
  void SetDropDir(DROP_DIR dir, bool save);
  void DeleteDropDir();
  std::vector<DROP_DIR> DropComps() const;

  // Puts a loaded layer in its slot with its own defence, value and belt.
  void LoadLayer(const PanelData& layer);

  void SaveCopyData();

  bool CheckPossbleItem() const;
  bool CheckBoardMission() const;

  // The mouse wheel over the cell: a warp's pair number with Left Control, else a belt's end.
  void Scroll(float delta);

  // Belts (e_board_belts.cpp).
  void ConveyerBeltUpdate(bool save);

  const std::optional<PanelData>& Layer(Slot slot) const { return m_slots[static_cast<int>(slot)]; }
  bool HasLayer(PanelType type) const;

  int X = 0, Y = 0, INDEX = 0;
  std::optional<EditorPiece> m_Item;
  bool m_HasFocus = false;
  std::array<bool, kArrowCount> m_Arrows{};
  int PanelB_Value = 0;  // The INDEX of the stele's anchor cell.
  int PanelT_Value = 0;  // The warp's pair number.
  ConveyerBeltInfo m_ConveyerBeltInfo;
  Ground m_Ground = Ground::Hidden;
  bool m_ShowEndMarker = false;

 private:
  std::optional<PanelData>& SlotData(Slot slot) { return m_slots[static_cast<int>(slot)]; }
  void Take(Slot slot, const Comp& entry);
  void Empty(std::initializer_list<Slot> slots);
  // Whatever else a cell holds stands on a floor.
  void PlaceGroundUnder();
  void PlaceOther(const Comp& entry, bool save);
  void PlaceQuarters(const Comp& entry, PanelType first);
  void PlaceStele(const Comp& entry);
  void TurnBeltEnd(float delta);
  bool TryCloseLoop(bool save);

  EditorGrid& m_editor;
  std::array<std::optional<PanelData>, kSlotCount> m_slots;
};
