/*
 * Sets a cell up for a stage, looks up the cells around it, and makes, replaces and removes its
 * piece. Neighbours and areas are worked out from X and Y and fetched from MatchManager, so Init
 * has to set the position first. GenItem removes the old piece through ItemDestroy and gets the
 * new one from CreateItem, which alone does not make it the cell's piece. The drop tests at the
 * end join the piece's own state, the cell's flags and the layers.
 */
#include "game/board/board.h"

#include "engine/engine.h"
#include "engine/input/box_collider.h"
#include "engine/scene/scene_fields.h"
#include "engine/tween/tween.h"
#include "game/board/board_directions.h"
#include "game/board/gravity_displayer.h"
#include "game/data/stage.h"
#include "game/items/item_manager.h"
#include "game/match/match_manager.h"

namespace {

constexpr float kEntranceScale = 0.5f;
constexpr float kEntranceStepTime = 0.1f;

// A changed piece pulses from its present size to 0.5, 1.1 and 1 in 0.3 seconds; a new one snaps
// to half size and grows in 0.1.
void PlayEntrance(SceneObject& piece, bool isChange) {
  const auto scaleTo = [&](float scale) {
    return tween::Scale(piece, scale, kEntranceStepTime).SetEase(Ease::OutCubic);
  };
  if (isChange) {
    constexpr float kOvershoot = 1.1f;
    tween::Sequence(piece)
        .Append(scaleTo(kEntranceScale))
        .Append(scaleTo(kOvershoot))
        .Append(scaleTo(1));
  } else {
    piece.SetLocalScale(kEntranceScale);
    scaleTo(1);
  }
}

}  // namespace

void Board::Describe(Fields& field) {
  field("m_maskTemplate", m_maskTemplate);
}

void Board::OnCreate() {
  m_GravityDisplayer = Object().GetComponent<GravityDisplayer>();
}

void Board::Init(int x, int y, const Stage& stage) {
  X = x;
  Y = y;
  Object().SetLocalPosition({MatchDefine::BoardWidth * x, -MatchDefine::BoardHeight * y, 0});

  // Index() needs X and Y, so this must follow their assignment.
  m_PossibleDropDirs = stage.DropDirs[Index()];
  // List is a mark among the directions, not a side. It is taken out so that DropDir never returns
  // it; at least one real direction has to remain, because DropDir indexes the list unchecked.
  IsListDrop = std::erase(m_PossibleDropDirs, DROP_DIR::List) > 0;
  SeleteDropIndex = 0;

  ItemDestroy();
  PanelDestroy();
  ResetFlags();
  StopRoutines();
  Side_Dir = GameRandom().Range(0, 2) == 0 ? SQR_DIR::TOPLEFT : SQR_DIR::TOPRIGHT;
}

// A stage may have been left at any moment, so nothing of it can be relied on to have ended.
void Board::ResetFlags() {
  IsMatchingCheck = IsMatchBrust = IsItemBrusting = IsPanelBrusting = IsDropAnim = false;
  PanelBrustingCount = 0;
  m_NextItemType = ItemType::None;
  m_ScoreShowing = m_ItemScoreDelay = m_PanelScoreDelay = false;
  m_BrustScore = 0;

  IsCreatorEmpty = IsWarpInBoard = IsWarpOutBoard = IsConveyerBeltBoard = false;
  IsCakeBoard = IsJamBoard = IsRingBoard = IsSteleHide = false;
  m_warpInBoard = m_warpOutBoard = nullptr;
  m_warpInPanel = m_warpOutPanel = nullptr;
  CoveyerItem = nullptr;
}

ColorType Board::TakeSeed() {
  if (ListSeed.empty()) return ColorType::Rnd;
  const ColorType color = ListSeed.front();
  ListSeed.erase(ListSeed.begin());
  return color;
}

Vec3 Board::GetBoardPos() const {
  return Object().Position();
}

Board* Board::Neighbor(SQR_DIR dir) const {
  if (dir == SQR_DIR::NONE) return nullptr;
  const Vec2i step = GridStep(dir);
  return MatchManager::Instance->GetBoard(X + step.x, Y + step.y);
}

Board* Board::Neighbor(DROP_DIR side) const {
  return Neighbor(SideOf(side));
}

Boards Board::GetBoardAround(int range, bool onlyboundary) const {
  const Vec2i cell(X, Y);
  return GetRectangle(cell - range, cell + range, onlyboundary);
}

Boards Board::GetBoardAround2X2(int range, bool onlyboundary) const {
  const Vec2i cell(X, Y);
  // The extra 1 covers the block's second row and column: range 1 spans X - 1 to X + 2, which is
  // 16 cells, 12 of them in the outer ring.
  return GetRectangle(cell - range, cell + range + 1, onlyboundary);
}

Boards Board::GetRectangle(Vec2i min, Vec2i max, bool onlyboundary) const {
  Boards cells;
  for (int y = min.y; y <= max.y; ++y) {
    for (int x = min.x; x <= max.x; ++x) {
      const bool isInside = x > min.x && x < max.x && y > min.y && y < max.y;
      Board* cell = MatchManager::Instance->GetBoard(x, y);
      if (cell && !(onlyboundary && isInside)) cells.push_back(cell);
    }
  }
  return cells;
}

Boards Board::GetBoardDir(SQR_DIR dir, int rimit) {
  Boards cells;
  for (Board* cell = this; cell; cell = cell->Neighbor(dir)) {
    cells.push_back(cell);
    // The size is at least 1 here, so a `rimit` of 0 never matches and the walk runs to the edge.
    if (std::ssize(cells) == rimit) break;
  }
  return cells;
}

Item* Board::GenItem(ItemType type, ColorType color, GenOptions options) {
  if (type == ItemType::None) return nullptr;
  if (m_item) {
    // A bear that gives way to a plain piece is not counted for the missions here.
    const bool isBearEscaping = type == ItemType::Normal && Holds(ItemType::JellyBear);
    if (!isBearEscaping) m_item->MissionApply();
    ItemDestroy();
  }

  Item& item = CreateItem(type, color);
  // CreateItem switches the collider off, and a real piece needs it for touches.
  if (auto* collider = item.Object().GetComponent<BoxCollider>()) collider->SetEnabled(true);
  m_item = &item;
  if (options.falling) item.Object().SetPosition(GetBoardPos() - GetWarpDropVector(0));
  PlayEntrance(item.Object(), options.changed);
  if (options.score) MatchManager::Instance->ScoreTextShow(item.CreateScore, this, color);
  return &item;
}

Item& Board::CreateItem(ItemType type, ColorType color) {
  Item& item = ItemManager::Instance->CreateItem(type);
  item.Init(*this, type, color);
  // A piece that only shows takes no touch, nor keeps one from the piece beneath.
  if (auto* collider = item.Object().GetComponent<BoxCollider>()) collider->SetEnabled(false);
  item.Object().SetPosition(GetBoardPos());
  return item;
}

void Board::ItemDestroy() {
  if (m_item) m_item->Destroy();
  m_item = nullptr;
  // With the piece gone nothing is falling in any more, and a flag left set would keep IsAtRest
  // false.
  IsDropAnim = false;
}

bool Board::IsNowItemDrop() const {
  // IsItemDrop must stay first: it rules out an empty cell, and IsHeldBack uses m_item without a
  // test.
  return IsItemDrop() && !IsItemBrusting && !IsDropAnim && IsPanelItemDrop() && !IsHeldBack();
}

bool Board::IsCondItemDrop() const {
  // Unlike IsNowItemDrop this accepts an empty cell and ignores bursts and falls under way, since
  // it asks about the path and not the moment.
  return IsPanelItemExist() && IsPanelItemDrop() && (!m_item || (m_item->Drop && !IsHeldBack()));
}

// A piece that is back in a cell it has left, or has been through as many warps as there are, could
// go round for ever.
bool Board::IsHeldBack() const {
  // With a WarpCount of 2, a piece that has passed two warps is stopped at the next entrance.
  return m_item->m_LeftCells[Index()] || (IsWarpInBoard && m_item->m_WarpPassCount >= WarpCount);
}
