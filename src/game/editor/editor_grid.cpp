#include "game/editor/editor_grid.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/base/random.h"
#include "engine/io/fields.h"
#include "game/editor/belt_look.h"
#include "game/util/debug.h"

namespace {

constexpr float kStillDrag = 1e-5f;

bool IsBeltEntry(const std::optional<Comp>& entry) {
  return entry && entry->m_CompType == CompType::Panel &&
         entry->m_PanelType == PanelType::ConveyerBelt;
}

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
  if (CSD.DropDirs.size() != MatchDefine::CellCount) {
    CSD.DropDirs.assign(MatchDefine::CellCount, {DROP_DIR::U});
  }
  for (EBoard& cell : m_ListEBoard) {
    cell.IninDropDir(CSD.DropDirs[cell.INDEX]);
    for (const PanelData& layer : CSD.panels[cell.INDEX].listinfo) cell.LoadLayer(layer);
    cell.m_Item.reset();
    if (CSD.items[cell.INDEX] != ItemType::None) {
      cell.SetItem({CSD.items[cell.INDEX], CSD.colors[cell.INDEX]}, false);
    }
    cell.m_HasFocus = std::ranges::count(CSD.focus, cell.INDEX) > 0;
  }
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
  const int most = std::max(kFewestBlocks, MatchDefine::CellCount / (w * h));
  const int count = random.Range(1, most);
  Util::Debug::Log(fmt::format("{} : {}", w, h));
  Util::Debug::Log(std::to_string(count));

  std::vector<int> origins;
  while (std::ssize(origins) < count) {
    const int origin = random.Range(0, MatchDefine::CellCount);
    if (std::ranges::count(origins, origin) || origin % MatchDefine::MaxX + w > MatchDefine::MaxX) {
      continue;
    }
    origins.push_back(origin);
  }
  for (const int origin : origins) {
    for (int j = 0; j < h; ++j) {
      for (int i = 0; i < w; ++i) {
        const int cell = origin + i + MatchDefine::MaxX * j;
        if (cell >= MatchDefine::CellCount) continue;
        stage.panels[cell].listinfo = {PanelData{PanelType::Default_Full, -1, 0, ""}};
        stage.items[cell] = ItemType::Normal;
        stage.colors[cell] = ColorType::Rnd;
      }
    }
  }
  Open(std::move(stage));
}

void EditorGrid::Press(int index, MouseButton button, Vec2 position) {
  isDown = true;
  stratPos = position;
  EBoard* cell = GetEBoard(index);
  if (!cell) return;
  if (button == MouseButton::Right) {
    isLeftDown = false;
    OnRightSingleDown(*cell);
  } else if (button == MouseButton::Left) {
    isLeftDown = true;
    if (std::ranges::count(List_EBoard, index) == 0) List_EBoard.push_back(index);
    OnLeftSingleDown(*cell);
  }
}

void EditorGrid::Enter(int index) {
  EBoard* cell = GetEBoard(index);
  if (!cell || !SelectComp || !isDown) return;
  if (isLeftDown) {
    if (std::ranges::count(List_EBoard, index) == 0) List_EBoard.push_back(index);
    OnLeftSingleDown(*cell);
  } else {
    OnRightSingleDown(*cell);
  }
}

void EditorGrid::Release(Vec2 position) {
  if (!isDown) return;
  isDown = false;
  ConveyerBeltSetting(position);
  List_EBoard.clear();
}

void EditorGrid::Scroll(int index, float delta) {
  if (EBoard* cell = GetEBoard(index)) cell->Scroll(delta);
}

void EditorGrid::OnLeftSingleDown(EBoard& cell) {
  if (!SelectComp) return;
  const Comp& entry = *SelectComp;
  switch (entry.m_CompType) {
    case CompType::Item: cell.SetItem({entry.m_ItemType, entry.m_ColorType}, true); break;
    case CompType::Panel: cell.SetPanel_Click(entry); break;
    case CompType::Drop: cell.SetDropDir(entry.m_DropDir, true); break;
    case CompType::Etc: cell.SetEtc(); break;
  }
}

void EditorGrid::OnRightSingleDown(EBoard& cell) {
  if (!SelectComp) return;
  switch (SelectComp->m_CompType) {
    case CompType::Item: cell.DeleteItem(); break;
    case CompType::Panel: cell.DeletePanel(*SelectComp); break;
    case CompType::Drop: cell.DeleteDropDir(); break;
    case CompType::Etc: cell.DeleteEtc(); break;
  }
}

void EditorGrid::ConveyerBeltSetting(Vec2 endPos) {
  if (!IsBeltEntry(SelectComp)) return;
  const Vec2 drag = endPos - stratPos;
  const bool isRightward = glm::length(drag) <= kStillDrag || drag.x >= 0;
  const int n = static_cast<int>(List_EBoard.size());
  if (n < 2) return;

  using enum ConveyerBeltDir;
  for (int k = 0; k < n; ++k) {
    const int index = List_EBoard[k];
    ConveyerBeltInfo& belt = m_ListEBoard[index].m_ConveyerBeltInfo;
    if (k == 0) {
      belt.Type = ConveyerBeltType::Start;
      belt.Dir_In = isRightward ? Left : Right;
    } else {
      belt.Type = k == n - 1 ? ConveyerBeltType::End : ConveyerBeltType::Mid;
      belt.Dir_In = GeDirOtherBoard(index, List_EBoard[k - 1]);
    }
    belt.Dir_Out =
        k < n - 1 ? GeDirOtherBoard(index, List_EBoard[k + 1]) : (isRightward ? Right : Left);
    belt.WaropIndex = List_EBoard.front();
    m_ListEBoard[index].ConveyerBeltUpdate(true);
  }
}

SpawnLine& EditorGrid::LineOf(int row, bool columns) {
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
  ToggleBoxSave();
  ToggleOn = columns;
  ToggleBoxLoad();
}

void EditorGrid::SetRow(TOGGLE_TYPE row, bool on) {
  m_Toggles[static_cast<int>(row)].fill(on);
}

Stage EditorGrid::RecordToWrite() {
  ToggleBoxSave();
  CSD.isUseGravity = std::ranges::any_of(CSD.DropDirs, [](const std::vector<DROP_DIR>& dirs) {
    return std::ranges::any_of(dirs, [](DROP_DIR dir) { return dir != DROP_DIR::U; });
  });
  // The file leaves out the directions and row lines of a stage that falls from above.
  return CSD;
}

void EditorGrid::TextInfoUpdate() {
  std::vector<std::pair<std::string, int>> pieces, layers;
  const auto add = [](auto& counts, std::string_view name) {
    auto found = std::ranges::find(counts, name, &std::pair<std::string, int>::first);
    if (found == counts.end()) {
      counts.emplace_back(name, 1);
    } else {
      ++found->second;
    }
  };
  for (const EBoard& cell : m_ListEBoard) {
    if (cell.m_Item && cell.m_Item->type != ItemType::Normal)
      add(pieces, EnumName(cell.m_Item->type));
    for (const Slot slot : {Slot::B, Slot::F, Slot::Un, Slot::Up, Slot::T}) {
      if (const auto& layer = cell.Layer(slot)) add(layers, EnumName(layer->paneltype));
    }
  }
  m_TextInfo = std::move(pieces);
  m_TextInfo.insert(m_TextInfo.end(), layers.begin(), layers.end());
}
