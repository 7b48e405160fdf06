/*
 * Walks a parsed stage and throws a DataError at the first rule it breaks; nothing is repaired or
 * returned. The stage-wide settings, missions, directions and pieces come first, then the layers
 * of each cell. That layer pass also parses the belts into m_belts, from which a last pass checks
 * how they join up. The checker holds only a reference to the stage and a view of the name, so
 * both must outlive it.
 */
#include "game/data/stage_check.h"

#include <fmt/core.h>

#include "engine/io/fields.h"
#include "game/data/cell_index.h"
#include "game/data/stage.h"

namespace {

// Play adds to moves and counts, and sums hit points over the board. All must stay within an int.
constexpr int kLargestCount = 10'000'000;

// Guards an index taken from the file before it is used on a board array.
bool IsCell(int index) {
  return index >= 0 && index < MatchDefine::CellCount;
}

// Stricter than the test on items, where None passes: a jewel tree's slot must name a piece.
bool IsPiece(ItemType type) {
  return type != ItemType::None && type != ItemType::CondItem_Last;
}

class StageChecker {
 public:
  StageChecker(const Stage& stage, std::string_view name) : m_stage(stage), m_name(name) {}

  void Check() {
    CheckSettings();
    CheckMissions();
    CheckDropDirs();
    CheckPieces();
    for (int cell = 0; cell < MatchDefine::CellCount; ++cell) {
      for (const PanelData& layer : m_stage.panels[cell].listinfo) CheckLayer(cell, layer);
    }
    // This needs its own pass: a belt may lead to a cell with a higher index, whose entry in
    // m_belts is still empty while the layers are being read.
    for (int cell = 0; cell < MatchDefine::CellCount; ++cell) {
      if (m_belts[cell]) CheckBelt(cell, *m_belts[cell]);
    }
  }

 private:
  [[noreturn]] void Fail(std::string_view field, std::string_view problem) const {
    throw DataError(fmt::format("{}: {}: {}", m_name, field, problem));
  }

  // Makes the index part of the field's name: "focus" and 3 give "focus[3]".
  [[noreturn]] void Fail(std::string_view field, size_t index, std::string_view problem) const {
    Fail(fmt::format("{}[{}]", field, index), problem);
  }

  bool HasLayer(PanelType type) const {
    return std::ranges::any_of(m_stage.panels,
                               [&](const Pannels& cell) { return cell.Find(type); });
  }

  // The limits themselves pass, on either side of zero: 10,000,000 is accepted and 10,000,001 is
  // not.
  void CheckCount(std::string_view field, int count) const {
    if (count < -kLargestCount || count > kLargestCount) Fail(field, "the number is too large");
  }

  void CheckSettings() const {
    if (std::ranges::count(m_stage.appearColor, true) == 0)
      Fail("appearColor", "no colour appears");
    if (!HasLayer(PanelType::Default_Full)) Fail("panels", "no cell has a floor");
    for (size_t i = 0; i < m_stage.focus.size(); ++i) {
      if (!IsCell(m_stage.focus[i])) Fail("focus", i, "the cell is off the board");
    }
    CheckCount("limit_Move", m_stage.limit_Move);
    CheckCount("TimeBomb_FirstCount", m_stage.TimeBomb_FirstCount);
  }

  // A food mission spawns the piece that its kind names.
  void CheckMissions() const {
    // With the switch off, Food entries left in missionInfo are not looked at.
    if (!m_stage.isFoodMission) return;
    for (size_t i = 0; i < m_stage.missionInfo.size(); ++i) {
      const MissionInfo& mission = m_stage.missionInfo[i];
      if (mission.type == MissionType::Food && !IsFood(FoodItemType(mission.kind))) {
        Fail("missionInfo", i, fmt::format("{} is no food", EnumName(mission.kind)));
      }
    }
  }

  void CheckDropDirs() const {
    const auto& cells = m_stage.DropDirs;
    // Only a stage without isUseGravity may leave the list empty. A list that is present must
    // cover the whole board even when it is not used.
    if (cells.empty() && !m_stage.isUseGravity) return;
    if (cells.size() != MatchDefine::CellCount) {
      Fail("DropDirs",
           fmt::format("expected {} entries, found {}", MatchDefine::CellCount, cells.size()));
    }
    if (!m_stage.isUseGravity) return;
    for (size_t cell = 0; cell < cells.size(); ++cell) {
      // List counts as no side, so one other direction is enough. A cell with an empty list fails
      // too, as both counts are then 0.
      if (std::ranges::count(cells[cell], DROP_DIR::List) == std::ssize(cells[cell])) {
        Fail("DropDirs", cell, "the cell is fed from no side");
      }
    }
  }

  void CheckPieces() const {
    for (size_t cell = 0; cell < m_stage.items.size(); ++cell) {
      if (m_stage.items[cell] == ItemType::CondItem_Last) Fail("items", cell, "no such piece");
    }
    // Looking for the first quarter covers the other three as well, because CheckQuarter refuses a
    // quarter that lacks it.
    if (!HasLayer(PanelType::JewelTree_A)) return;
    for (size_t i = 0; i < m_stage.JewelTreeItem.size(); ++i) {
      if (!IsPiece(m_stage.JewelTreeItem[i])) Fail("JewelTreeItem", i, "no such piece");
    }
  }

  void CheckLayer(int cell, const PanelData& layer) {
    const PanelType type = layer.paneltype;
    if (EnumName(type).empty()) Fail("panels", cell, "a layer has no paneltype");
    CheckCount(fmt::format("panels[{}]: defence", cell), layer.defence);

    if (type == PanelType::Cracker || type == PanelType::Ring) CheckColor(cell, layer);
    if (IsCake(type)) CheckCake(cell, type);
    if (IsJewelTree(type)) CheckQuarter(cell, type, PanelType::JewelTree_A);
    if (type == PanelType::Stele) CheckStele(cell, layer);
    if (type == PanelType::ConveyerBelt) ReadBelt(cell, layer);
  }

  // The colour is stored in defence, so it is cast first and judged after. Rnd passes as well as
  // the real colours.
  void CheckColor(int cell, const PanelData& layer) const {
    const auto color = static_cast<ColorType>(layer.defence);
    if (IsRealColor(color) || color == ColorType::Rnd) return;
    Fail("panels", cell,
         fmt::format("the defence of a {} is its colour, 1 to 7", EnumName(layer.paneltype)));
  }

  // Returns the anchor of the 2 by 2 object whose top left quarter is of the type `first`.
  int CheckQuarter(int cell, PanelType type, PanelType first) const {
    // The four quarters are consecutive enum values, counted row by row. Quarter 3 at cell 40 (x
    // 4, y 4) steps back by one column and one row, so its anchor is cell 30.
    const int quarter = static_cast<int>(type) - static_cast<int>(first);
    const auto anchor = CellFrom(cell, -(quarter % 2), -(quarter / 2));
    if (!anchor || !m_stage.panels[*anchor].Find(first)) {
      Fail("panels", cell, fmt::format("{} is without its {}", EnumName(type), EnumName(first)));
    }
    // The diagonal neighbour is the farthest quarter, so the other two are on the board whenever
    // it is. CheckCake relies on this when it dereferences CellFrom without a test.
    if (!CellFrom(*anchor, 1, 1)) {
      Fail("panels", cell, fmt::format("{} reaches off the board", EnumName(type)));
    }
    return *anchor;
  }

  // Unlike a jewel tree, a cake is four layers, and its blast takes all of them.
  void CheckCake(int cell, PanelType type) const {
    // CheckQuarter has already found Cake_A, so the loop starts at 1: part 1 lies to the right of
    // the anchor, part 2 below it and part 3 diagonally.
    const int anchor = CheckQuarter(cell, type, PanelType::Cake_A);
    for (int quarter = 1; quarter < 4; ++quarter) {
      const auto part = static_cast<PanelType>(static_cast<int>(PanelType::Cake_A) + quarter);
      if (m_stage.panels[*CellFrom(anchor, quarter % 2, quarter / 2)].Find(part)) continue;
      Fail("panels", cell, fmt::format("the cake is without its {}", EnumName(part)));
    }
  }

  void CheckStele(int cell, const PanelData& layer) const {
    // Find returns the lowest stele of the cell, so a second one differs from it by address. This
    // works because the layer is passed by reference straight from the stage.
    if (&layer != m_stage.panels[cell].Find(PanelType::Stele)) {
      Fail("panels", cell, "two steles share the cell");
    }
    const int anchor = layer.value;
    const PanelData* stele =
        IsCell(anchor) ? m_stage.panels[anchor].Find(PanelType::Stele) : nullptr;
    // An anchor must name itself. If cell 21 has the value 20, then cell 20 must hold a stele
    // whose value is 20 too, so one stele cannot point on to another.
    if (!stele || stele->value != anchor) Fail("panels", cell, "the stele is without its anchor");

    // The shape is taken from the anchor's layer, not from the layer being checked.
    const auto shape = static_cast<SteleType>(stele->defence);
    if (EnumName(shape).empty())
      Fail("panels", anchor, "the defence of a stele is its shape, 1 to 5");
    const std::vector<int> cells = SteleCells(anchor, shape);
    if (cells.empty()) Fail("panels", anchor, "the stele reaches off the board");
    if (std::ranges::count(cells, cell) == 0)
      Fail("panels", cell, "the cell lies outside its stele");
  }

  void ReadBelt(int cell, const PanelData& layer) {
    if (m_belts[cell]) Fail("panels", cell, "two belts share the cell");
    const std::string place = fmt::format("{}: panels[{}]: addData", m_name, cell);
    m_belts[cell] = FromJson<ConveyerBeltInfo>(layer.addData, place);
  }

  // Null both at the board's edge and beside a cell with no belt, so callers need a single test.
  const ConveyerBeltInfo* BeltBeside(int cell, ConveyerBeltDir side) const {
    const auto neighbour = CellBeside(cell, side);
    return neighbour && m_belts[*neighbour] ? &*m_belts[*neighbour] : nullptr;
  }

  void CheckBelt(int cell, const ConveyerBeltInfo& belt) const {
    using enum ConveyerBeltType;
    // An End passes nothing on, so its Dir_Out is not looked at. For the others the next cell must
    // face back: a belt that leaves to the right needs a neighbour whose Dir_In is left.
    if (belt.Type != End) {
      const ConveyerBeltInfo* next = BeltBeside(cell, belt.Dir_Out);
      if (!next || next->Type == Start || next->Dir_In != Opposite(belt.Dir_Out)) {
        Fail("panels", cell, "the belt is broken: no cell takes over at its Dir_Out");
      }
    }
    // The same join seen from the receiving side. Without it, a Mid or End with nothing before it
    // would go unnoticed, since no other belt leads there.
    if (belt.Type != Start) {
      const ConveyerBeltInfo* previous = BeltBeside(cell, belt.Dir_In);
      if (!previous || previous->Type == End || previous->Dir_Out != Opposite(belt.Dir_In)) {
        Fail("panels", cell, "the belt is broken: no cell feeds its Dir_In");
      }
    }
    if (belt.Type != Mid) CheckOtherEnd(cell, belt);
  }

  void CheckOtherEnd(int cell, const ConveyerBeltInfo& belt) const {
    using enum ConveyerBeltType;
    // A Start counts the Ends with its WaropIndex and an End counts the Starts. If two Starts and
    // one End share an index, the End finds 2 and the stage is refused.
    const ConveyerBeltType wanted = belt.Type == Start ? End : Start;
    const auto count = std::ranges::count_if(m_belts, [&](const auto& other) {
      return other && other->Type == wanted && other->WaropIndex == belt.WaropIndex;
    });
    if (count == 1) return;
    Fail("panels", cell,
         fmt::format("the belt needs one {} with WaropIndex {}, and has {}", EnumName(wanted),
                     belt.WaropIndex, count));
  }

  const Stage& m_stage;
  std::string_view m_name;
  // Filled by ReadBelt; an entry stays empty where the cell has no belt.
  Stage::Cells<std::optional<ConveyerBeltInfo>> m_belts;
};

}  // namespace

void CheckStage(const Stage& stage, std::string_view name) {
  StageChecker(stage, name).Check();
}
