#include "sketch/links.h"

#include "engine/io/fields.h"
#include "game/data/cell_index.h"
#include "sketch/cell_token.h"

namespace {

using Belts = std::map<int, ConveyerBeltInfo>;  // By cell.

PanelData* FindLayer(Stage& stage, int cell, PanelType type) {
  auto& layers = stage.panels[cell].listinfo;
  const auto layer = std::ranges::find(layers, type, &PanelData::paneltype);
  return layer == layers.end() ? nullptr : &*layer;
}

// A cell that belongs to another stele gets a second layer, for the stage check to refuse. A
// cell that the picture leaves out gets a floor, as the editor lays one under what is painted on
// a hole.
void JoinStele(Stage& stage, int cell, const PanelData& stele) {
  if (PanelData* hole = FindLayer(stage, cell, PanelType::Default_Empty)) {
    *hole = ParseCellToken("~").layers.front();
  }
  PanelData* drawn = FindLayer(stage, cell, PanelType::Stele);
  if (drawn && drawn->value == kNoAnchor && drawn->defence == stele.defence) {
    *drawn = stele;
  } else if (!drawn || drawn->value != stele.value) {
    auto& layers = stage.panels[cell].listinfo;
    layers.insert(layers.empty() ? layers.end() : layers.begin() + 1,
                  stele);  // Just above the ground.
  }
}

void FindEnds(Belts& belts) {
  using enum ConveyerBeltType;
  std::vector<int> fed;
  for (auto& [cell, belt] : belts) {
    const auto next = CellBeside(cell, belt.Dir_Out);
    if (!next || !belts.contains(*next)) belt.Type = End;
    if (belt.Type == End) continue;
    belts.at(*next).Dir_In = Opposite(belt.Dir_Out);
    fed.push_back(*next);
  }
  for (auto& [cell, belt] : belts) {
    if (std::ranges::count(fed, cell) > 0) continue;
    belt.Type = Start;
    belt.Dir_In = Opposite(belt.Dir_Out);
  }
}

// The walk is bounded, since a faulty sketch may lead a belt into a loop.
void NumberBelt(Belts& belts, int start) {
  std::optional<int> cell = start;
  for (size_t steps = 0; steps < belts.size() && cell && belts.contains(*cell); ++steps) {
    ConveyerBeltInfo& belt = belts.at(*cell);
    belt.WaropIndex = start;
    if (belt.Type == ConveyerBeltType::End) return;
    cell = CellBeside(*cell, belt.Dir_Out);
  }
}

}  // namespace

void LinkSteles(Stage& stage) {
  for (int anchor = 0; anchor < MatchDefine::CellCount; ++anchor) {
    PanelData* layer = FindLayer(stage, anchor, PanelType::Stele);
    if (!layer || layer->value != kNoAnchor) continue;
    layer->value = anchor;
    const PanelData stele = *layer;
    for (const int cell : SteleCells(anchor, static_cast<SteleType>(stele.defence))) {
      JoinStele(stage, cell, stele);
    }
  }
}

void LinkBelts(Stage& stage) {
  Belts belts;
  for (int cell = 0; cell < MatchDefine::CellCount; ++cell) {
    if (const PanelData* layer = FindLayer(stage, cell, PanelType::ConveyerBelt)) {
      belts[cell] = FromJson<ConveyerBeltInfo>(layer->addData, "belt");
    }
  }
  FindEnds(belts);
  for (const auto& [cell, belt] : belts) {
    if (belt.Type == ConveyerBeltType::Start) NumberBelt(belts, cell);
  }
  for (const auto& [cell, belt] : belts) {
    FindLayer(stage, cell, PanelType::ConveyerBelt)->addData = ToJson(belt);
  }
}
