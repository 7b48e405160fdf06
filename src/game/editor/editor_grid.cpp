/*
 * Keeps the edited stage, CSD, and the grid of cells that shows it. Open and the stage makers
 * replace CSD and pass it to SetStage, which resets the cells and fills them from the record. The
 * spawn-line switches are a working copy of one axis of CSD, loaded by SetStage and stored back on
 * a change of axis or before the record is written. The counts are rebuilt from the cells and
 * turned into one text.
 */
#include "game/editor/editor_grid.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/base/random.h"
#include "engine/io/fields.h"
#include "game/editor/belt_look.h"
#include "game/util/debug.h"

namespace {

// A board of one layer in every cell, with the spawn lines and colours that a new stage has.
Stage BlankStage(PanelType layer, ItemType item, ColorType color) {
  Stage stage;
  for (int cell = 0; cell < MatchDefine::CellCount; ++cell) {
    stage.panels[cell].listinfo = {PanelData{layer, -1, 0, ""}};
    stage.items[cell] = item;
    stage.colors[cell] = color;
  }
  for (const ItemType kind : {ItemType::Normal, ItemType::Misson_Food1, ItemType::Spiral,
                              ItemType::Donut, ItemType::TimeBomb}) {
    stage.ColumnLine(kind).fill(true);
  }
  stage.appearColor.fill(true);
  return stage;
}

}  // namespace

EditorGrid::EditorGrid(Rules rules) : m_rules(std::move(rules)) {
  // Each cell holds a reference to this grid, so the grid must stay at one address. The reference
  // also makes a cell unassignable, which is why the list is filled once and SetStage resets cells
  // instead of replacing them.
  m_ListEBoard.reserve(MatchDefine::CellCount);
  for (int index = 0; index < MatchDefine::CellCount; ++index)
    m_ListEBoard.emplace_back(*this, index);
}

EBoard* EditorGrid::GetEBoard(int index) {
  if (index < 0 || index >= MatchDefine::CellCount) return nullptr;
  return &m_ListEBoard[index];
}

void EditorGrid::Open(Stage stage) {
  CSD = std::move(stage);
  SetStage();
}

void EditorGrid::SetStage() {
  for (EBoard& cell : m_ListEBoard) cell.Reset();
  // A list of the wrong length is replaced whole, because the loop below indexes it by cell.
  if (CSD.DropDirs.size() != MatchDefine::CellCount) {
    CSD.DropDirs.assign(MatchDefine::CellCount, {DROP_DIR::U});
  }
  for (EBoard& cell : m_ListEBoard) {
    cell.IninDropDir(CSD.DropDirs[cell.INDEX]);
    for (const PanelData& layer : CSD.panels[cell.INDEX].listinfo) cell.LoadLayer(layer);
    cell.Item_Comp.reset();
    if (CSD.items[cell.INDEX] != ItemType::None) {
      // Passing false keeps the cell from writing into CSD while CSD is being read.
      cell.SetItem(ItemComp(CSD.items[cell.INDEX], CSD.colors[cell.INDEX]), false);
    }
    cell.m_HasFocus = std::ranges::count(CSD.focus, cell.INDEX) > 0;
  }
  // The marker is set straight from the type. ConveyerBeltUpdate could close a belt into a loop
  // here and so alter a stage that is merely being shown.
  for (EBoard& cell : m_ListEBoard) {
    if (cell.HasLayer(PanelType::ConveyerBelt))
      cell.m_ShowEndMarker = cell.m_ConveyerBeltInfo.Type != ConveyerBeltType::Mid;
  }
  ToggleBoxLoad();
  TextInfoUpdate();
}

Stage NewStageRecord() {
  return BlankStage(PanelType::Default_Full, ItemType::Normal, ColorType::Rnd);
}

void EditorGrid::NewStage() {
  Open(NewStageRecord());
}

void EditorGrid::RandomStage(Random& random) {
  constexpr int kSmallest = 2, kLargest = 3, kFewestBlocks = 10;
  Stage stage = BlankStage(PanelType::Default_Empty, ItemType::None, ColorType::None);
  const int w = random.Range(kSmallest, kLargest + 1);
  const int h = random.Range(kSmallest, kLargest + 1);
  // The block size limits the count: on 81 cells, 2 by 2 gives 81 / 4 = 20, while 3 by 3 gives 9
  // and is raised to 10.
  const int most = std::max(kFewestBlocks, MatchDefine::CellCount / (w * h));
  const int count = random.Range(1, most);
  Util::Debug::Log(fmt::format("{} : {}", w, h));
  Util::Debug::Log(std::to_string(count));

  std::vector<int> origins;
  while (std::ssize(origins) < count) {
    const int origin = random.Range(0, MatchDefine::CellCount);
    // Origins must differ, though blocks may overlap. A block must also fit before the right edge:
    // with w = 3 the last column allowed is MaxX - 3.
    if (std::ranges::count(origins, origin) || origin % MatchDefine::MaxX + w > MatchDefine::MaxX) {
      continue;
    }
    origins.push_back(origin);
  }
  for (const int origin : origins) {
    for (int j = 0; j < h; ++j) {
      for (int i = 0; i < w; ++i) {
        const int cell = origin + i + MatchDefine::MaxX * j;
        // The bottom edge is not tested when an origin is drawn, so the rows of a block that hang
        // below the board are cut off here.
        if (cell >= MatchDefine::CellCount) continue;
        stage.panels[cell].listinfo = {PanelData{PanelType::Default_Full, -1, 0, ""}};
        stage.items[cell] = ItemType::Normal;
        stage.colors[cell] = ColorType::Rnd;
      }
    }
  }
  Open(std::move(stage));
}

// The entry is kept as a bare pointer and must outlive its selection. Null selects nothing and
// hides the arrows.
void EditorGrid::SelectComp(const Comp* entry) {
  const bool isDrop = entry && entry->m_CompType == CompType::Drop;
  for (EBoard& cell : m_ListEBoard) cell.Drop_EBoard.isActive = isDrop;
  m_SelectComp = entry;
}

SpawnLine& EditorGrid::LineOf(int row, bool columns) {
  // The order must follow TOGGLE_TYPE, since the switch row is the index.
  constexpr ItemType kKinds[kToggleRows] = {
      ItemType::Normal,   ItemType::Misson_Food1, ItemType::Spiral,    ItemType::Donut,
      ItemType::TimeBomb, ItemType::Mystery,      ItemType::Chameleon, ItemType::Key};
  return columns ? CSD.ColumnLine(kKinds[row]) : CSD.RowLine(kKinds[row]);
}

void EditorGrid::ToggleBoxSave() {
  for (int row = 0; row < kToggleRows; ++row) {
    std::ranges::copy(m_Toggles[row], LineOf(row, ToggleOn).begin());
  }
}

void EditorGrid::ToggleBoxLoad() {
  for (int row = 0; row < kToggleRows; ++row) {
    std::ranges::copy(LineOf(row, ToggleOn), m_Toggles[row].begin());
  }
}

void EditorGrid::SetAxis(bool columns) {
  if (columns == ToggleOn) return;
  // The save must come before the flip. ToggleBoxSave picks its lines by ToggleOn, so flipping
  // first would write the column switches into the row lines.
  ToggleBoxSave();
  ToggleOn = columns;
  ToggleBoxLoad();
}

void EditorGrid::clickAllCheckToggle(int idxType, bool isOn) {
  // This changes the switches alone; CSD gets them at the next ToggleBoxSave.
  m_Toggles[idxType].fill(isOn);
}

Stage EditorGrid::RecordToWrite() {
  ToggleBoxSave();
  // One direction other than U in a single cell is enough to set the flag. A cell with an empty
  // list does not set it.
  CSD.isUseGravity = std::ranges::any_of(CSD.DropDirs, [](const std::vector<DROP_DIR>& dirs) {
    return std::ranges::any_of(dirs, [](DROP_DIR dir) { return dir != DROP_DIR::U; });
  });
  // The file leaves out the directions and row lines of a stage that falls from above.
  return CSD;
}

// Counts from nothing each time, so it can be called after any change. Normal pieces and the
// ground slot are left out.
void EditorGrid::TextInfoUpdate() {
  TextInfoInit();
  for (const EBoard& cell : m_ListEBoard) {
    if (cell.Item_Comp && cell.Item_Comp->m_ItemType != ItemType::Normal)
      SetTextInfo(cell.Item_Comp->m_ItemType, 1);
    for (const Slot slot : {Slot::B, Slot::F, Slot::Un, Slot::Up, Slot::T}) {
      if (const auto& layer = cell.Layer(slot)) SetTextInfo(layer->paneltype, 1);
    }
  }
  DrawTextInfo();
}

void EditorGrid::TextInfoInit() {
  Dic_TextInfo_Item.clear();
  Dic_TextInfo_Panel.clear();
}

namespace {

// A count that drops to nothing goes; a type is added only by a count that rises.
template <class T>
void AddCount(std::vector<std::pair<T, int>>& counts, T type, int plus) {
  const auto found = std::ranges::find(counts, type, &std::pair<T, int>::first);
  if (found == counts.end()) {
    if (plus > 0) counts.emplace_back(type, plus);
  } else if ((found->second += plus) <= 0) {
    counts.erase(found);
  }
}

}  // namespace

void EditorGrid::SetTextInfo(ItemType type, int Plus) {
  AddCount(Dic_TextInfo_Item, type, Plus);
}

void EditorGrid::SetTextInfo(PanelType type, int Plus) {
  AddCount(Dic_TextInfo_Panel, type, Plus);
}

void EditorGrid::DrawTextInfo() {
  TextInfo.clear();
  const auto line = [this](std::string_view name, int count) {
    TextInfo += fmt::format("{}\n<color=#ffe66b>{}</color>\n", name, count);
  };
  for (const auto& [type, count] : Dic_TextInfo_Item) line(EnumName(type), count);
  for (const auto& [type, count] : Dic_TextInfo_Panel) line(EnumName(type), count);
}
