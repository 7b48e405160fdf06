// How a cell gets its layers and gives them back.

#include <algorithm>

#include "engine/scene/template.h"
#include "game/board/board.h"
#include "game/board/board_directions.h"
#include "game/board/ui_mask.h"
#include "game/core/object_pool.h"
#include "game/data/stage.h"
#include "game/match/match_manager.h"
#include "game/panels/bottle_cage_panel.h"
#include "game/panels/conveyer_belt_panel.h"
#include "game/panels/panel_manager.h"
#include "game/panels/ring_panel.h"
#include "game/panels/stele_panel.h"

namespace {

// Floors and blocks lie behind the pieces; cages, creators and markers in front.
float LayerDepth(PanelType type) {
  // Type 30 gets 0.3, type 0 gets -0.5 and type -20 gets -0.7, so no layer falls between -0.5 and
  // 0.
  const float depth = static_cast<float>(type) / 100;
  return depth > 0 ? depth : depth - 0.5f;
}

// Searches the stage data and not the built layers, so a warp finds its partner even if that cell
// has not been set up yet. Gives null if no layer has that type and number.
Board* FindWarp(PanelType type, int pairNumber) {
  const MatchManager& match = *MatchManager::Instance;
  for (Board* cell : match.m_ListBoard) {
    for (const PanelData& layer : match.m_CSD->panels[cell->Index()].listinfo) {
      if (layer.paneltype == type && layer.value == pairNumber) return cell;
    }
  }
  return nullptr;
}

template <class T>
void RestoreAll(std::vector<Handle<T>>& panels) {
  for (T* panel : std::exchange(panels, {})) {
    if (panel) ObjectPool::Instance->Restore(panel->Object());
  }
}

}  // namespace

// Only forgets the entries; the layers themselves go back to the pool through PanelDestroy.
void Board::Clear() {
  ListMagicColorBoard.clear();
  ListBottlePanel.clear();
  ListRingPanel.clear();
  ListSeed.clear();
}

void Board::SpecialPanelDestory() {
  // Has to fall with the warp panels, since GenSpecialPanel adds one for every entrance it places.
  WarpCount = 0;
  RestoreAll(ListWarpPanel);
  RestoreAll(ListFoodArvPanel);
  RestoreAll(ListBearStartPanel);
  RestoreAll(ListConveyerBeltPanel);
}

// Adds the panel to no list: the caller has to keep it, or it cannot be given back to the pool.
Panel& Board::PlacePanel(const PanelData& data, Vec3 localPosition) {
  Panel& panel = PanelManager::Instance->CreatePanel(data.paneltype, *this);
  panel.Object().SetLocalPosition(localPosition);
  panel.Init(*this, data);
  return panel;
}

void Board::DefaultPanel(const PanelData& data) {
  m_defaultPanel = &PlacePanel(data, {0, 0, LayerDepth(data.paneltype)});
  // Cells on the edge get a mask just outside the board. One slot serves top and bottom, the other
  // left and right, so a corner cell has both.
  if (!Top()) MaskPanel(m_maskX, {0, MatchDefine::BoardHeight});
  if (!Bottom()) MaskPanel(m_maskX, {0, -MatchDefine::BoardHeight});
  if (!Left()) MaskPanel(m_maskY, {-MatchDefine::BoardWidth, 0});
  if (!Right()) MaskPanel(m_maskY, {MatchDefine::BoardWidth, 0});
}

void Board::MaskPanel(Handle<SceneObject>& mask, Vec2 offset) {
  if (mask) return;
  mask = &m_maskTemplate->Instantiate(Object());
  mask->SetLocalPosition({offset, LayerDepth(PanelType::Default_Empty)});
  mask->GetComponentInChildren<UIMask>()->CoverCell();
}

void Board::GenPanel(const PanelData& data) {
  // A shared layer stands in this cell's stack too, but is not placed or noted a second time.
  if (Panel* shared = FindSharedPanel(data)) return m_listPanel.push_back(shared);

  Panel& panel = PlacePanel(data, {0, 0, LayerDepth(data.paneltype)});
  m_listPanel.push_back(&panel);
  NotePanel(panel);
}

// The layer that the top left cell of a stele or jewel tree has already made.
Panel* Board::FindSharedPanel(const PanelData& data) const {
  switch (data.paneltype) {
    case PanelType::JewelTree_B: return Left()->GetPanel(PanelType::JewelTree_A);
    case PanelType::JewelTree_C: return Top()->GetPanel(PanelType::JewelTree_A);
    case PanelType::JewelTree_D: return TopLeft()->GetPanel(PanelType::JewelTree_A);
    case PanelType::Stele:
      if (data.value == Index()) return nullptr;
      return MatchManager::Instance->m_ListBoard[data.value]->GetPanel(PanelType::Stele);
    default: return nullptr;
  }
}

void Board::NotePanel(Panel& panel) {
  if (IsCake(panel.m_PanelType)) IsCakeBoard = true;
  switch (panel.m_PanelType) {
    case PanelType::Creator_Empty: IsCreatorEmpty = true; break;
    case PanelType::Jam: IsJamBoard = true; break;
    case PanelType::Stele_Hide: IsSteleHide = true; break;
    case PanelType::MagicColor: ListMagicColorBoard.push_back(this); break;
    case PanelType::Bottle_Cage:
      ListBottlePanel.push_back(&dynamic_cast<BottleCagePanel&>(panel));
      break;
    case PanelType::Ring:
      IsRingBoard = true;
      ListRingPanel.push_back(&dynamic_cast<RingPanel&>(panel));
      break;
    case PanelType::Stele:
      dynamic_cast<StelePanel&>(panel).SetSteleBoards(static_cast<SteleType>(panel.Defence));
      break;
    default: break;
  }
}

bool Board::IsSpecialPanel(PanelType type) {
  // Rests on the order of PanelType: a kind added at or before Warp_In counts as special and needs
  // a case in GenSpecialPanel, which makes nothing for kinds it does not list.
  return type == PanelType::ConveyerBelt || type <= PanelType::Warp_In;
}

// Special panels stay out of m_listPanel, so FindPanelToHit never meets them, and
// SpecialPanelDestory, not PanelDestroy, gives them back.
void Board::GenSpecialPanel(const PanelData& data) {
  switch (data.paneltype) {
    case PanelType::ConveyerBelt:
      IsConveyerBeltBoard = true;
      ListConveyerBeltPanel.push_back(
          &dynamic_cast<ConveyerBeltPanel&>(PlacePanel(data, {0, 0, LayerDepth(data.paneltype)})));
      break;
    case PanelType::Warp_In:
      IsWarpInBoard = true;
      m_warpInPanel = ListWarpPanel.emplace_back(&PlaceMarker(data));
      m_warpOutBoard = FindWarp(PanelType::Warp_Out, data.value);
      // Counts entrances only, so a pair counts once; CheckLastDrop takes it as its limit.
      ++WarpCount;
      break;
    case PanelType::Warp_Out:
      IsWarpOutBoard = true;
      m_warpOutPanel = ListWarpPanel.emplace_back(&PlaceMarker(data));
      m_warpInBoard = FindWarp(PanelType::Warp_In, data.value);
      break;
    case PanelType::FoodArrive: ListFoodArvPanel.push_back(&PlaceMarker(data)); break;
    case PanelType::JellyBearStart: ListBearStartPanel.push_back(&PlaceMarker(data)); break;
    default: break;
  }
}

// A warp's exit stands on the edge where the flow comes in, all others where it leaves.
Panel& Board::PlaceMarker(const PanelData& data) {
  Vec3 position = GetDropPanelPostion(data.paneltype);
  // With the feeder on top and no margin, (0, -width/2) becomes (0, width/2); the depth is kept.
  if (data.paneltype == PanelType::Warp_Out) position *= Vec3(-1, -1, 1);
  Panel& marker = PlacePanel(data, position);
  SetDropRotation(marker.Object());
  return marker;
}

Vec3 Board::GetDropPanelPostion(PanelType type, float margin) const {
  return {Vec2(GetDropVector()) * -(MatchDefine::BoardWidth / 2 + margin), LayerDepth(type)};
}

Vec3 Board::GetDropPanelPostion(PanelType type, float x, float y) {
  return {x, y, LayerDepth(type)};
}

void Board::SetDropRotation(SceneObject& marker) const {
  constexpr float kDegreesByDropDir[] = {0, 180, 90, -90};
  marker.SetLocalRotation(kDegreesByDropDir[static_cast<int>(DropDir())]);
}

void Board::PanelDestroy() {
  if (m_defaultPanel) ObjectPool::Instance->Restore(m_defaultPanel->Object());
  m_defaultPanel = nullptr;
  for (Handle<SceneObject>* mask : {&m_maskX, &m_maskY}) {
    // Masks were instantiated from a template and not drawn from the pool, so they are destroyed.
    if (SceneObject* object = std::exchange(*mask, nullptr)) object->Destroy();
  }
  for (Panel* panel : std::exchange(m_listPanel, {}))
    ObjectPool::Instance->Restore(panel->Object());
}

void Board::PanelDestroy(PanelType type) {
  if (Panel* panel = GetPanel(type)) PanelDestroy(*panel);
}

// A layer that has left the stack already may have been lent to another cell.
void Board::PanelDestroy(Panel& panel) {
  if (std::erase(m_listPanel, &panel) > 0) ObjectPool::Instance->Restore(panel.Object());
}

Panel* Board::GetPanel(PanelType type) const {
  const auto panel = std::ranges::find(m_listPanel, type, &Panel::m_PanelType);
  return panel == m_listPanel.end() ? nullptr : *panel;
}

ConveyerBeltPanel* Board::GetConveyerBeltPanel() const {
  for (ConveyerBeltPanel* belt : ListConveyerBeltPanel) {
    // The list holds the belts of other cells as well.
    if (belt->m_Board == this) return belt;
  }
  return nullptr;
}

bool Board::IsJamPanelPossible() const {
  return !IsPanelFixed() && !IsSteleHide && IsPanelItemExist() && IsPanelItemBrust() &&
         !IsPanelNeverMission();
}

void Board::JamPanelCreate(float delay) {
  if (!IsJamBoard) StartRoutine(Co_JamPanelCreate(delay));
}

Routine Board::Co_JamPanelCreate(float delay) {
  if (delay > 0) co_await Seconds(delay);
  // Asked again, as the cell may have been jammed or changed during the wait.
  if (IsJamBoard || !IsJamPanelPossible()) co_return;
  GenPanel({.paneltype = PanelType::Jam, .defence = -1});
  // A jam is never a shared layer, so GenPanel has just put the new one last.
  m_listPanel.back()->Create();
}

// Also gives true for a cell that cannot be jammed but for which IsPanelNeverMission holds. It is
// false when there is no jam to pass on, or when another condition rules the cell out.
bool Board::JamPanelCreateCountinue(bool jam) {
  if (!jam) return false;
  if (!IsJamPanelPossible()) return IsPanelNeverMission();
  JamPanelCreate();
  return true;
}
