// Mirrors and quarter turns of the edited stage. Everything that knows a side or a corner turns
// with the cells, so that the result is again a stage that loads: the quarters of 2 by 2 objects,
// the shapes and anchors of steles, the sides and numbers of belts and the drop directions.

#include <map>

#include "engine/io/fields.h"
#include "game/editor/editor_grid.h"

namespace {

// Mirrors or turns a stage in place, resting on one mapping, RotIdx, which says where each cell
// lands. RotStageCells first rewrites what the layers hold while they still sit in their old
// cells, then moves the cells, then gives steles new anchors from where they landed. Drop
// directions are left out of that path; RotStage_Drop turns them on its own. Both EditorGrid
// methods change CSD first and call SetStage last.
constexpr int kLast = MatchDefine::MaxX - 1;

// The quarter that a 2 by 2 object's quarter becomes: A B above C D.
int TurnedQuarter(int quarter, RotType type) {
  // One row per RotType, in the order X, Y, R. Under R, A at the top left goes to the top right,
  // so quarter 0 becomes 1, and B goes to the bottom right, so 1 becomes 3.
  constexpr int kTurned[3][4] = {{1, 0, 3, 2}, {2, 3, 0, 1}, {1, 3, 0, 2}};
  return kTurned[static_cast<int>(type)][quarter];
}

PanelType TurnedType(PanelType type, RotType rot) {
  for (const PanelType first : {PanelType::Cake_A, PanelType::JewelTree_A}) {
    const int quarter = static_cast<int>(type) - static_cast<int>(first);
    if (quarter >= 0 && quarter < 4) {
      return static_cast<PanelType>(static_cast<int>(first) + TurnedQuarter(quarter, rot));
    }
  }
  return type;
}

SteleType TurnedShape(SteleType shape, RotType type) {
  if (type != RotType::R) return shape;
  switch (shape) {
    case SteleType::Stele_2X1: return SteleType::Stele_1X2;
    case SteleType::Stele_1X2: return SteleType::Stele_2X1;
    case SteleType::Stele_3X2: return SteleType::Stele_2X3;
    case SteleType::Stele_2X3: return SteleType::Stele_3X2;
    default: return shape;
  }
}

ConveyerBeltDir TurnedSide(ConveyerBeltDir side, RotType type) {
  using enum ConveyerBeltDir;
  switch (type) {
    case RotType::X: return side == Left ? Right : side == Right ? Left : side;
    case RotType::Y: return side == Top ? Bottom : side == Bottom ? Top : side;
    // Adding one is a clockwise step only while the four sides are numbered clockwise from 0; the
    // remainder brings the last side back to the first.
    case RotType::R: return static_cast<ConveyerBeltDir>((static_cast<int>(side) + 1) % 4);
  }
  return side;
}

DROP_DIR TurnedDrop(DROP_DIR dir, RotType type) {
  using enum DROP_DIR;
  switch (type) {
    case RotType::X: return dir == L ? R : dir == R ? L : dir;
    case RotType::Y: return dir == U ? D : dir == D ? U : dir;
    case RotType::R: {
      // Indexed by the direction's number, so the entries must keep the enum's order. List is no
      // direction and stays List.
      constexpr DROP_DIR kTurned[] = {R, L, U, D, List};
      return kTurned[static_cast<int>(dir)];
    }
  }
  return dir;
}

void TurnLayer(PanelData& layer, RotType type) {
  layer.paneltype = TurnedType(layer.paneltype, type);
  if (layer.paneltype == PanelType::Stele) {
    // A stele keeps its shape in defence and its anchor's cell index in value, so both have to
    // turn.
    layer.defence = static_cast<int>(TurnedShape(static_cast<SteleType>(layer.defence), type));
    layer.value = RotIdx(layer.value, type);
  }
  if (layer.paneltype == PanelType::ConveyerBelt) {
    auto belt = FromJson<ConveyerBeltInfo>(layer.addData, "addData");
    belt.Dir_In = TurnedSide(belt.Dir_In, type);
    belt.Dir_Out = TurnedSide(belt.Dir_Out, type);
    belt.WaropIndex = RotIdx(belt.WaropIndex, type);
    layer.addData = ToJson(belt);
  }
}

// After a turn a stele's old anchor may no longer be its top left cell.
void ReanchorSteles(Stage::Cells<Pannels>& panels) {
  // Keyed by the anchor that TurnLayer already turned. Cells are visited in rising order and
  // try_emplace keeps the first, so each stele gets its lowest cell: one over cells 0 and 1,
  // mirrored by X, has anchor kLast but now starts at kLast - 1.
  std::map<int, int> topLeft;
  for (int cell = 0; cell < MatchDefine::CellCount; ++cell) {
    for (const PanelData& layer : panels[cell].listinfo) {
      if (layer.paneltype == PanelType::Stele) topLeft.try_emplace(layer.value, cell);
    }
  }
  // A second pass, because changing anchors during the first would mix old and new keys. Every
  // stele's value was entered above, so at() finds it.
  for (auto& stack : panels) {
    for (PanelData& layer : stack.listinfo) {
      if (layer.paneltype == PanelType::Stele) layer.value = topLeft.at(layer.value);
    }
  }
}

template <class T>
void MoveCells(Stage::Cells<T>& cells, RotType type) {
  // A separate array, since moving in place would overwrite cells that have not been moved yet.
  // RotIdx sends no two cells to the same place.
  Stage::Cells<T> moved;
  for (int cell = 0; cell < MatchDefine::CellCount; ++cell) {
    moved[RotIdx(cell, type)] = std::move(cells[cell]);
  }
  cells = std::move(moved);
}

}  // namespace

int RotIdx(int i, RotType type) {
  const int c = i % MatchDefine::MaxX, r = i / MatchDefine::MaxX;
  switch (type) {
    case RotType::X: return kLast - c + MatchDefine::MaxX * r;
    case RotType::Y: return c + MatchDefine::MaxX * (kLast - r);
    // Clockwise: the row becomes the column counted from the right, and the column becomes the
    // row. Row 2, column 1 goes to row 1, column kLast - 2. The grid has to be square for this.
    case RotType::R: return kLast - r + MatchDefine::MaxX * c;
  }
  return i;
}

void RotStageCells(Stage& stage, RotType type) {
  for (auto& stack : stage.panels) {
    for (PanelData& layer : stack.listinfo) TurnLayer(layer, type);
  }
  MoveCells(stage.panels, type);
  ReanchorSteles(stage.panels);
  MoveCells(stage.items, type);
  MoveCells(stage.colors, type);
  for (int& cell : stage.focus) cell = RotIdx(cell, type);
}

void EditorGrid::RotStage(RotType type) {
  RotStageCells(CSD, type);
  SetStage();
}

void EditorGrid::RotStage_Drop(RotType type) {
  // A list of any other size, such as an empty one, has no entry for each cell and is left as it
  // is.
  if (CSD.DropDirs.size() == MatchDefine::CellCount) {
    std::vector<std::vector<DROP_DIR>> moved(MatchDefine::CellCount);
    for (int cell = 0; cell < MatchDefine::CellCount; ++cell) {
      for (const DROP_DIR dir : CSD.DropDirs[cell]) {
        moved[RotIdx(cell, type)].push_back(TurnedDrop(dir, type));
      }
    }
    CSD.DropDirs = std::move(moved);
  }
  SetStage();
}
