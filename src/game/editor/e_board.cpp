/*
 * Edits one cell of the board: a press reaches the cell's handlers, which apply the palette's
 * selected entry to its layer slots, its piece, its drop arrows or its focus mark. Placing a layer
 * may first push out what cannot stand with it. SaveCopyData then rewrites the cell's part of the
 * stage from these fields, while LoadLayer goes the other way and calls SetPanel without saving.
 * The pressed button is kept in the shared EditorGrid, so a drag goes on from cell to cell.
 */
#include "game/editor/e_board.h"

#include <algorithm>

#include "engine/io/fields.h"
#include "game/data/cell_index.h"
#include "game/editor/editor_grid.h"

namespace {

const PanelComp kFloor{PanelType::Default_Full, -1};
const PanelComp kHole{PanelType::Default_Empty, -1};
const ItemComp kRandomPiece{ItemType::Normal, ColorType::Rnd};

// Inclusive at both ends. The groups below are ranges of PanelType, so a value inserted into the
// enum can change a layer's slot.
bool Within(PanelType type, PanelType first, PanelType last) {
  return type >= first && type <= last;
}

bool IsMissionFloor(PanelType type) {
  return Within(type, PanelType::Jam, PanelType::Stele_Hide);
}

bool IsCage(PanelType type) {
  return Within(type, PanelType::Bottle_Cage, PanelType::Lolly_Cage);
}

bool IsWarp(PanelType type) {
  return type == PanelType::Warp_In || type == PanelType::Warp_Out;
}

// The slots in the order of Slot.
constexpr std::optional<PanelData> EBoard::*kSlots[kSlotCount] = {
    &EBoard::PanelD_Comp,  &EBoard::PanelB_Comp,  &EBoard::PanelF_Comp,
    &EBoard::PanelUn_Comp, &EBoard::PanelUp_Comp, &EBoard::PanelT_Comp};

Ground Checkerboard(int index) {
  return index % 2 == 1 ? Ground::PanelD_Spr2 : Ground::PanelD_Spr1;
}

}  // namespace

Slot SlotOf(PanelType type) {
  using enum PanelType;
  if (type == Default_Full || type == Default_Empty || type == Creator_Empty) return Slot::D;
  if (type == Stele) return Slot::B;
  if (IsMissionFloor(type)) return Slot::F;
  if (Within(type, Fixed_Block, JewelTree_D)) return Slot::Un;
  if (IsCage(type) || IsCreator(type)) return Slot::Up;
  return Slot::T;
}

EBoard::EBoard(EditorGrid& editor, int index)
    : X(index % MatchDefine::MaxX), Y(index / MatchDefine::MaxX), INDEX(index), Edit_Mgr(editor) {}

void EBoard::Reset() {
  CCS = &Edit_Mgr.CSD;
  Item_Comp.reset();
  for (const auto slot : kSlots) (this->*slot).reset();
  m_Ground = Ground::Hidden;
  m_ShowEndMarker = false;
  PanelB_Value = 0;
  PanelT_Value = 0;
}

const std::optional<PanelData>& EBoard::Layer(Slot slot) const {
  return this->*kSlots[static_cast<int>(slot)];
}

std::optional<PanelData>& EBoard::SlotData(Slot slot) {
  return this->*kSlots[static_cast<int>(slot)];
}

bool EBoard::HasLayer(PanelType type) const {
  return std::ranges::any_of(kSlots, [&](const auto slot) {
    const auto& layer = this->*slot;
    return layer && layer->paneltype == type;
  });
}

// Starts the layer with value 0 and no addData. SaveCopyData fills in the numbers and belt data
// kept outside the slots, and LoadLayer puts back the loaded ones.
void EBoard::Take(Slot slot, const PanelComp& entry) {
  SlotData(slot) = PanelData{entry.m_PanelType, entry.Defence, 0, ""};
}

// Clearing Un or D also hides what is drawn for it, so a caller that lays new ground sets m_Ground
// afterwards.
void EBoard::Empty(std::initializer_list<Slot> slots) {
  for (const Slot slot : slots) SlotData(slot).reset();
  if (std::ranges::count(slots, Slot::Un)) m_ShowEndMarker = false;
  if (std::ranges::count(slots, Slot::D)) m_Ground = Ground::Hidden;
}

void EBoard::SetPanel(const PanelComp& entry, bool save) {
  // Both checks ask about the new layer alone, before it is placed: one that bars a piece drops
  // the piece, and one that bars a mission floor drops the floor.
  if (!CheckPossbleItem(entry)) Item_Comp.reset();
  if (!CheckPossbleTogetherMission(entry)) Empty({Slot::F});

  using enum PanelType;
  switch (entry.m_PanelType) {
    case Creator_Empty:
      Empty({Slot::D, Slot::B, Slot::F, Slot::Un, Slot::Up, Slot::T});
      Item_Comp.reset();
      Take(Slot::D, entry);
      m_Ground = Ground::Own;
      break;
    case Default_Full:
      Take(Slot::D, entry);
      m_Ground = entry.Defence >= 0 ? Ground::PanelD_Spr3 : Checkerboard(INDEX);
      SetItem(kRandomPiece, false);
      break;
    case Default_Empty:
      Empty({Slot::D, Slot::B, Slot::F, Slot::Un, Slot::Up, Slot::T});
      Item_Comp.reset();
      Take(Slot::D, entry);
      m_Ground = Ground::Hidden;
      break;
    default: PlaceOther(entry, save); break;
  }
  // Loading passes false: saving here would clear the stage's layers for this cell and write back
  // only those placed so far.
  if (save) SaveCopyData();
}

void EBoard::PlaceGroundUnder() {
  const auto& ground = Layer(Slot::D);
  // Full ground stays as it is, with its defence; a hole or a missing ground is replaced by plain
  // floor, so a layer can be put straight on a hole.
  if (ground && ground->paneltype == PanelType::Default_Full) return;
  Take(Slot::D, kFloor);
  m_Ground = Checkerboard(INDEX);
}

void EBoard::PlaceOther(const PanelComp& entry, bool save) {
  PlaceGroundUnder();
  const PanelType type = entry.m_PanelType;
  using enum PanelType;
  if (type == Stele) {
    Take(Slot::B, entry);
  } else if (IsMissionFloor(type)) {
    // PlaceGroundUnder has to come first, as a cell without layers allows no mission floor. If a
    // layer already present forbids it, the floor is left out silently.
    if (CheckBoardMission()) Take(Slot::F, entry);
  } else if (IsCake(type) || IsJewelTree(type)) {
    if (IsJewelTree(type)) Empty({Slot::B, Slot::F});
    Empty({Slot::Un, Slot::Up, Slot::T});
    Item_Comp.reset();
    Take(Slot::Un, entry);
  } else if (SlotOf(type) == Slot::Un) {
    Take(Slot::Un, entry);
    if (type == ConveyerBelt) ConveyerBeltUpdate(save);
  } else if (IsCage(type)) {
    Take(Slot::Up, entry);
  } else if (IsCreator(type)) {
    Empty({Slot::B, Slot::F, Slot::Un, Slot::Up, Slot::T});
    Item_Comp.reset();
    Take(Slot::Up, entry);
  } else {
    Take(Slot::T, entry);
    // A warp keeps the number, which LoadLayer sets before the call and ReadWheel changes; other
    // top layers start from 0.
    if (!IsWarp(type)) PanelT_Value = 0;
  }
}

// Only a click spreads a cake, a jewel tree or a Stele over several cells. Loading calls SetPanel
// for single layers, since every cell stores its own part.
void EBoard::SetPanel_Click(const PanelComp& entry) {
  using enum PanelType;
  switch (entry.m_PanelType) {
    case Cake_A: PlaceQuarters(entry, Cake_A); break;
    case JewelTree_A: PlaceQuarters(entry, JewelTree_A); break;
    case Stele: PlaceStele(entry); break;
    default: SetPanel(entry, true); break;
  }
}

// A, then B to the right, C below and D below right, each where the board has room.
void EBoard::PlaceQuarters(const PanelComp& entry, PanelType first) {
  SetPanel(entry, true);
  for (int quarter = 1; quarter < 4; ++quarter) {
    // Quarter 1 is one right, 2 one down and 3 both, as 3 % 2 = 1 and 3 / 2 = 1. The types of the
    // four quarters must follow each other in PanelType.
    const auto cell = CellFrom(INDEX, quarter % 2, quarter / 2);
    if (!cell) continue;
    const auto type = static_cast<PanelType>(static_cast<int>(first) + quarter);
    Edit_Mgr.GetEBoard(*cell)->SetPanel(PanelComp(type, entry.Defence), true);
  }
}

std::vector<int> EBoard::GetSteleBoads(SteleType shape) const {
  std::vector<int> cells = SteleCells(INDEX, shape);
  for (const int cell : cells) {
    // One occupied cell empties the whole answer, so PlaceStele places the full shape or nothing.
    if (Edit_Mgr.GetEBoard(cell)->Layer(Slot::B)) return {};
  }
  return cells;
}

void EBoard::PlaceStele(const PanelComp& entry) {
  for (const int cell : GetSteleBoads(static_cast<SteleType>(entry.Defence))) {
    EBoard& board = *Edit_Mgr.GetEBoard(cell);
    // Each cell records the index of the pressed one. It is set before SetPanel, which saves it to
    // the stage.
    board.PanelB_Value = INDEX;
    board.SetPanel(entry, true);
  }
}

// The entry picks the slot, and whatever lies there goes: a cage entry also removes a creator.
// Removing a hole gives floor, and removing floor gives a hole.
void EBoard::DeletePanel(const PanelComp& entry) {
  using enum PanelType;
  const PanelType type = entry.m_PanelType;
  if (type == Stele) {
    Empty({Slot::B});
    PanelB_Value = 0;
  } else if (type == Creator_Empty || type == Default_Empty) {
    SetPanel(kFloor, true);
  } else if (type == Default_Full) {
    Empty({Slot::D, Slot::B, Slot::F, Slot::Un, Slot::Up, Slot::T});
    Item_Comp.reset();
    Drop_EBoard.DeleteDropImage();
    SetPanel(kHole, true);
  } else if (SlotOf(type) == Slot::T) {
    Empty({Slot::T});
    PanelT_Value = 0;
  } else {
    Empty({SlotOf(type)});
  }
  // Taking off a layer that barred pieces leaves the cell without one, so it gets a random piece,
  // unless another layer still bars it.
  if (!CheckPossbleItem(entry)) SetItem(kRandomPiece, false);
  SaveCopyData();
}

void EBoard::SetItem(const ItemComp& entry, bool save) {
  if (!CheckPossbleItem()) return;
  Item_Comp = entry;
  if (save) SaveCopyData();
}

// Without isControl a deleted piece is replaced by a random one; with it the cell stays empty.
void EBoard::DeleteItem() {
  if (!Item_Comp) return;
  Item_Comp.reset();
  if (Edit_Mgr.isControl) {
    SaveCopyData();
  } else {
    SetItem(kRandomPiece, true);
  }
}

void EBoard::SetEtc() {
  m_HasFocus = true;
  auto& focus = CCS->focus;
  // Written straight to the stage, once per cell, so a drag back over the cell adds no duplicate.
  if (std::ranges::count(focus, INDEX) == 0) focus.push_back(INDEX);
}

void EBoard::DeleteEtc() {
  m_HasFocus = false;
  std::erase(CCS->focus, INDEX);
}

void EBoard::IninDropDir(const std::vector<DROP_DIR>& dirs) {
  Drop_EBoard.DeleteDropImage();
  for (const DROP_DIR dir : dirs) Drop_EBoard.SetDropImage(dir);
}

void EBoard::SetDropDir(const DropComp& entry, bool save) {
  // Adds to the arrows already shown, so a cell can be fed from several sides.
  Drop_EBoard.SetDropImage(entry.m_DropDir);
  if (save) SaveCopyData();
}

void EBoard::DeleteDropDir() {
  Drop_EBoard.DeleteDropImage();
  SaveCopyData();
}

void EBoard::LoadLayer(const PanelData& layer) {
  using enum PanelType;
  if (IsWarp(layer.paneltype)) PanelT_Value = layer.value;
  if (layer.paneltype == Stele) PanelB_Value = layer.value;
  if (layer.paneltype == ConveyerBelt) {
    m_ConveyerBeltInfo = FromJson<ConveyerBeltInfo>(layer.addData, "addData");
  }
  SetPanel(PanelComp(layer.paneltype, layer.defence), false);
  // What the editor has no say over goes back as it came.
  if (auto& slot = SlotData(SlotOf(layer.paneltype)); slot && slot->paneltype == layer.paneltype) {
    slot->value = layer.value;
    slot->addData = layer.addData;
  }
}

void EBoard::SaveCopyData() {
  Stage& stage = *CCS;
  // A stage without a full list gets one with U for every cell before this cell's entry is
  // written.
  if (stage.DropDirs.size() != MatchDefine::CellCount) {
    stage.DropDirs.assign(MatchDefine::CellCount, {DROP_DIR::U});
  }
  stage.DropDirs[INDEX] = Drop_EBoard.DropComps();

  auto& layers = stage.panels[INDEX].listinfo;
  layers.clear();
  for (const auto slot : kSlots) {
    if (!(this->*slot)) continue;
    PanelData layer = *(this->*slot);
    if (slot == &EBoard::PanelB_Comp) layer.value = PanelB_Value;
    if (slot == &EBoard::PanelT_Comp) layer.value = PanelT_Value;
    if (layer.paneltype == PanelType::ConveyerBelt) layer.addData = ToJson(m_ConveyerBeltInfo);
    layers.push_back(layer);
  }
  stage.items[INDEX] = Item_Comp ? Item_Comp->m_ItemType : ItemType::None;
  stage.colors[INDEX] = Item_Comp ? Item_Comp->m_ColorType : ColorType::None;
  Edit_Mgr.TextInfoUpdate();
}

// A cell with no layer at all allows nothing.
bool EBoard::AllLayersAllow(bool LayerRules::*rule) const {
  bool any = false;
  for (const auto slot : kSlots) {
    const auto& layer = this->*slot;
    if (!layer) continue;
    if (!(Edit_Mgr.RulesOf(layer->paneltype).*rule)) return false;
    any = true;
  }
  return any;
}

bool EBoard::CheckPossbleItem() const {
  return AllLayersAllow(&LayerRules::ItemExist);
}

bool EBoard::CheckBoardMission() const {
  return AllLayersAllow(&LayerRules::TogetherMission);
}

// Unlike the overload without an argument, this asks about the given layer and not the ones in the
// cell.
bool EBoard::CheckPossbleItem(const PanelComp& entry) const {
  return Edit_Mgr.RulesOf(entry.m_PanelType).ItemExist;
}

bool EBoard::CheckPossbleTogetherMission(const PanelComp& entry) const {
  return Edit_Mgr.RulesOf(entry.m_PanelType).TogetherMission;
}

void EBoard::EventPointerDown(MouseButton button, Vec2 position) {
  EditorGrid& editor = Edit_Mgr;
  editor.isDown = true;
  editor.stratPos = position;
  if (button == MouseButton::Right) {
    editor.isLeftDown = false;
    OnRightSingleDown();
  } else if (button == MouseButton::Left) {
    editor.isLeftDown = true;
    ListEboard_Add();
    OnLeftSingleDown();
  }
}

// Carries a drag on: with a button still down, the entered cell gets the same kind of edit as the
// first.
void EBoard::EventPointerEnter() {
  MouseOver = true;
  if (!Edit_Mgr.SelectComp() || !Edit_Mgr.isDown) return;
  if (Edit_Mgr.isLeftDown) {
    ListEboard_Add();
    OnLeftSingleDown();
  } else {
    OnRightSingleDown();
  }
}

void EBoard::EventPointerUp(Vec2 position) {
  if (!Edit_Mgr.isDown) return;
  Edit_Mgr.isDown = false;
  ConveyerBeltSetting(position);
  ListEboard_Clear();
}

void EBoard::OnLeftSingleDown() {
  const Comp* entry = Edit_Mgr.SelectComp();
  if (!entry) return;
  switch (entry->m_CompType) {
    case CompType::Item: SetItem(static_cast<const ItemComp&>(*entry), true); break;
    case CompType::Panel: SetPanel_Click(static_cast<const PanelComp&>(*entry)); break;
    case CompType::Drop: SetDropDir(static_cast<const DropComp&>(*entry), true); break;
    case CompType::Etc: SetEtc(); break;
  }
}

void EBoard::OnRightSingleDown() {
  const Comp* entry = Edit_Mgr.SelectComp();
  if (!entry) return;
  switch (entry->m_CompType) {
    case CompType::Item: DeleteItem(); break;
    case CompType::Panel: DeletePanel(static_cast<const PanelComp&>(*entry)); break;
    case CompType::Drop: DeleteDropDir(); break;
    case CompType::Etc: DeleteEtc(); break;
  }
}

void EBoard::ReadWheel(float delta) {
  AxiScrollWheel = delta;
  if (delta == 0) return;
  if (Edit_Mgr.isControl) {
    const auto& top = Layer(Slot::T);
    if (!top || !IsWarp(top->paneltype)) return;
    // The warp's number stops at 0: from 1 a turn down gives 0, and another leaves it there.
    if (delta < 0 && PanelT_Value > 0) --PanelT_Value;
    if (delta > 0) ++PanelT_Value;
    SaveCopyData();
  } else if (HasLayer(PanelType::ConveyerBelt)) {
    TurnBeltEnd(delta);
  }
}
