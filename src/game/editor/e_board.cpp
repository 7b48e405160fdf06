#include "game/editor/e_board.h"

#include <algorithm>

#include "engine/io/fields.h"
#include "game/data/cell_index.h"
#include "game/editor/editor_grid.h"

namespace {

constexpr Comp kFloor =
    Comp{.m_CompType = CompType::Panel, .m_PanelType = PanelType::Default_Full, .Defence = -1};
constexpr Comp kHole =
    Comp{.m_CompType = CompType::Panel, .m_PanelType = PanelType::Default_Empty, .Defence = -1};
constexpr EditorPiece kRandomPiece{};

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

Ground Checkerboard(int index) {
  return index % 2 == 1 ? Ground::Spr2 : Ground::Spr1;
}

// Which arrow stands for a cell fed from the side.
DropArrow ArrowOf(DROP_DIR dir) {
  switch (dir) {
    case DROP_DIR::U: return DropArrow::Drop_D;
    case DROP_DIR::D: return DropArrow::Drop_U;
    case DROP_DIR::L: return DropArrow::Drop_R;
    case DROP_DIR::R: return DropArrow::Drop_L;
    case DROP_DIR::List: return DropArrow::Drop_Last;
  }
  return DropArrow::Drop_Last;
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
    : X(index % MatchDefine::MaxX), Y(index / MatchDefine::MaxX), INDEX(index), m_editor(editor) {}

void EBoard::Reset() {
  m_Item.reset();
  for (auto& slot : m_slots) slot.reset();
  m_Ground = Ground::Hidden;
  m_ShowEndMarker = false;
  PanelB_Value = 0;
  PanelT_Value = 0;
}

bool EBoard::HasLayer(PanelType type) const {
  return std::ranges::any_of(m_slots,
                             [&](const auto& slot) { return slot && slot->paneltype == type; });
}

void EBoard::Take(Slot slot, const Comp& entry) {
  SlotData(slot) = PanelData{entry.m_PanelType, entry.Defence, 0, ""};
}

void EBoard::Empty(std::initializer_list<Slot> slots) {
  for (const Slot slot : slots) SlotData(slot).reset();
  if (std::ranges::count(slots, Slot::Un)) m_ShowEndMarker = false;
  if (std::ranges::count(slots, Slot::D)) m_Ground = Ground::Hidden;
}

void EBoard::SetPanel(const Comp& entry, bool save) {
  const LayerRules rules = m_editor.RulesOf(entry.m_PanelType);
  if (!rules.ItemExist) m_Item.reset();
  if (!rules.TogetherMission) Empty({Slot::F});

  using enum PanelType;
  switch (entry.m_PanelType) {
    case Creator_Empty:
      Empty({Slot::D, Slot::B, Slot::F, Slot::Un, Slot::Up, Slot::T});
      m_Item.reset();
      Take(Slot::D, entry);
      m_Ground = Ground::Own;
      break;
    case Default_Full:
      Take(Slot::D, entry);
      m_Ground = entry.Defence >= 0 ? Ground::Spr3 : Checkerboard(INDEX);
      SetItem(kRandomPiece, false);
      break;
    case Default_Empty:
      Empty({Slot::D, Slot::B, Slot::F, Slot::Un, Slot::Up, Slot::T});
      m_Item.reset();
      Take(Slot::D, entry);
      m_Ground = Ground::Hidden;
      break;
    default: PlaceOther(entry, save); break;
  }
  if (save) SaveCopyData();
}

void EBoard::PlaceGroundUnder() {
  const auto& ground = Layer(Slot::D);
  if (ground && ground->paneltype == PanelType::Default_Full) return;
  Take(Slot::D, kFloor);
  m_Ground = Checkerboard(INDEX);
}

void EBoard::PlaceOther(const Comp& entry, bool save) {
  PlaceGroundUnder();
  const PanelType type = entry.m_PanelType;
  using enum PanelType;
  if (type == Stele) {
    Take(Slot::B, entry);
  } else if (IsMissionFloor(type)) {
    if (CheckBoardMission()) Take(Slot::F, entry);
  } else if (IsCake(type) || IsJewelTree(type)) {
    if (IsJewelTree(type)) Empty({Slot::B, Slot::F});
    Empty({Slot::Un, Slot::Up, Slot::T});
    m_Item.reset();
    Take(Slot::Un, entry);
  } else if (SlotOf(type) == Slot::Un) {
    Take(Slot::Un, entry);
    if (type == ConveyerBelt) ConveyerBeltUpdate(save);
  } else if (IsCage(type)) {
    Take(Slot::Up, entry);
  } else if (IsCreator(type)) {
    Empty({Slot::B, Slot::F, Slot::Un, Slot::Up, Slot::T});
    m_Item.reset();
    Take(Slot::Up, entry);
  } else {
    Take(Slot::T, entry);
    if (!IsWarp(type)) PanelT_Value = 0;
  }
}

void EBoard::SetPanel_Click(const Comp& entry) {
  using enum PanelType;
  switch (entry.m_PanelType) {
    case Cake_A: PlaceQuarters(entry, Cake_A); break;
    case JewelTree_A: PlaceQuarters(entry, JewelTree_A); break;
    case Stele: PlaceStele(entry); break;
    default: SetPanel(entry, true); break;
  }
}

// A, then B to the right, C below and D below right, each where the board has room.
void EBoard::PlaceQuarters(const Comp& entry, PanelType first) {
  SetPanel(entry, true);
  for (int quarter = 1; quarter < 4; ++quarter) {
    const auto cell = CellFrom(INDEX, quarter % 2, quarter / 2);
    if (!cell) continue;
    const auto type = static_cast<PanelType>(static_cast<int>(first) + quarter);
    m_editor.GetEBoard(*cell)->SetPanel(Comp::Panel(type, entry.Defence), true);
  }
}

void EBoard::PlaceStele(const Comp& entry) {
  const std::vector<int> cells = SteleCells(INDEX, static_cast<SteleType>(entry.Defence));
  for (const int cell : cells) {
    if (m_editor.GetEBoard(cell)->Layer(Slot::B)) return;
  }
  for (const int cell : cells) {
    EBoard& board = *m_editor.GetEBoard(cell);
    board.PanelB_Value = INDEX;
    board.SetPanel(entry, true);
  }
}

void EBoard::DeletePanel(const Comp& entry) {
  using enum PanelType;
  const PanelType type = entry.m_PanelType;
  if (type == Stele) {
    Empty({Slot::B});
    PanelB_Value = 0;
  } else if (type == Creator_Empty || type == Default_Empty) {
    SetPanel(kFloor, true);
  } else if (type == Default_Full) {
    Empty({Slot::D, Slot::B, Slot::F, Slot::Un, Slot::Up, Slot::T});
    m_Item.reset();
    m_Arrows = {};
    SetPanel(kHole, true);
  } else if (SlotOf(type) == Slot::T) {
    Empty({Slot::T});
    PanelT_Value = 0;
  } else {
    Empty({SlotOf(type)});
  }
  if (!m_editor.RulesOf(type).ItemExist) SetItem(kRandomPiece, false);
  SaveCopyData();
}

void EBoard::SetItem(EditorPiece piece, bool save) {
  if (!CheckPossbleItem()) return;
  m_Item = piece;
  if (save) SaveCopyData();
}

void EBoard::DeleteItem() {
  if (!m_Item) return;
  m_Item.reset();
  if (m_editor.isControl) {
    SaveCopyData();
  } else {
    SetItem(kRandomPiece, true);
  }
}

void EBoard::SetEtc() {
  m_HasFocus = true;
  auto& focus = m_editor.CSD.focus;
  if (std::ranges::count(focus, INDEX) == 0) focus.push_back(INDEX);
}

void EBoard::DeleteEtc() {
  m_HasFocus = false;
  std::erase(m_editor.CSD.focus, INDEX);
}

void EBoard::IninDropDir(const std::vector<DROP_DIR>& dirs) {
  m_Arrows = {};
  for (const DROP_DIR dir : dirs) m_Arrows[static_cast<int>(ArrowOf(dir))] = true;
}

void EBoard::SetDropDir(DROP_DIR dir, bool save) {
  m_Arrows[static_cast<int>(ArrowOf(dir))] = true;
  if (save) SaveCopyData();
}

void EBoard::DeleteDropDir() {
  m_Arrows = {};
  SaveCopyData();
}

std::vector<DROP_DIR> EBoard::DropComps() const {
  constexpr DROP_DIR kFedFrom[kArrowCount] = {DROP_DIR::D, DROP_DIR::U, DROP_DIR::R, DROP_DIR::L,
                                              DROP_DIR::List};
  std::vector<DROP_DIR> dirs;
  for (int arrow = 0; arrow < kArrowCount; ++arrow) {
    if (m_Arrows[arrow]) dirs.push_back(kFedFrom[arrow]);
  }
  if (dirs.empty()) dirs.push_back(DROP_DIR::U);
  return dirs;
}

void EBoard::LoadLayer(const PanelData& layer) {
  using enum PanelType;
  if (IsWarp(layer.paneltype)) PanelT_Value = layer.value;
  if (layer.paneltype == Stele) PanelB_Value = layer.value;
  if (layer.paneltype == ConveyerBelt) {
    m_ConveyerBeltInfo = FromJson<ConveyerBeltInfo>(layer.addData, "addData");
  }
  SetPanel(Comp::Panel(layer.paneltype, layer.defence), false);
  // What the editor has no say over goes back as it came.
  if (auto& slot = SlotData(SlotOf(layer.paneltype)); slot && slot->paneltype == layer.paneltype) {
    slot->value = layer.value;
    slot->addData = layer.addData;
  }
}

void EBoard::SaveCopyData() {
  Stage& stage = m_editor.CSD;
  if (stage.DropDirs.size() != MatchDefine::CellCount) {
    stage.DropDirs.assign(MatchDefine::CellCount, {DROP_DIR::U});
  }
  stage.DropDirs[INDEX] = DropComps();

  auto& layers = stage.panels[INDEX].listinfo;
  layers.clear();
  for (int slot = 0; slot < kSlotCount; ++slot) {
    if (!m_slots[slot]) continue;
    PanelData layer = *m_slots[slot];
    if (slot == static_cast<int>(Slot::B)) layer.value = PanelB_Value;
    if (slot == static_cast<int>(Slot::T)) layer.value = PanelT_Value;
    if (layer.paneltype == PanelType::ConveyerBelt) layer.addData = ToJson(m_ConveyerBeltInfo);
    layers.push_back(layer);
  }
  stage.items[INDEX] = m_Item ? m_Item->type : ItemType::None;
  stage.colors[INDEX] = m_Item ? m_Item->color : ColorType::None;
  m_editor.TextInfoUpdate();
}

bool EBoard::CheckPossbleItem() const {
  bool any = false;
  for (const auto& slot : m_slots) {
    if (!slot) continue;
    if (!m_editor.RulesOf(slot->paneltype).ItemExist) return false;
    any = true;
  }
  return any;
}

bool EBoard::CheckBoardMission() const {
  bool any = false;
  for (const auto& slot : m_slots) {
    if (!slot) continue;
    if (!m_editor.RulesOf(slot->paneltype).TogetherMission) return false;
    any = true;
  }
  return any;
}

void EBoard::Scroll(float delta) {
  if (delta == 0) return;
  if (m_editor.isControl) {
    const auto& top = Layer(Slot::T);
    if (!top || !IsWarp(top->paneltype)) return;
    if (delta < 0 && PanelT_Value > 0) --PanelT_Value;
    if (delta > 0) ++PanelT_Value;
    SaveCopyData();
  } else if (HasLayer(PanelType::ConveyerBelt)) {
    TurnBeltEnd(delta);
  }
}
