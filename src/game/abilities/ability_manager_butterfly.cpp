// The butterfly flies on a bow to one cell, chosen by the open missions first, and bursts it there
// with whatever ability it carries. Its target stays claimed for the whole flight.

#include <algorithm>
#include <cmath>

#include "engine/base/random.h"
#include "engine/tween/tween.h"
#include "game/abilities/ability_manager.h"
#include "game/board/board.h"
#include "game/core/sound_manager.h"
#include "game/effects/effect_manager.h"
#include "game/items/special_items.h"
#include "game/match/match_manager.h"
#include "game/match/mission_manager.h"

namespace {

using enum MissionKind;

// The order matters: top left, top right, bottom left, bottom right. CakeCornerOf and
// GetRemainCakeBoard pair these entries by index with arrays of cells laid out the same way.
constexpr std::array kCakeQuarters = {PanelType::Cake_A, PanelType::Cake_B, PanelType::Cake_C,
                                      PanelType::Cake_D};

bool IsFoodKind(MissionKind kind) {
  // This range test relies on the food kinds standing together in MissionKind, from StrawberryCake
  // through Hamburger.
  return kind >= StrawberryCake && kind <= Hamburger;
}

bool IsOpen(MissionKind kind) {
  // A goal whose count has come down to 0 stays in the list but no longer counts as open.
  return std::ranges::any_of(
      MissionManager::Instance->List_MsInfo_PC,
      [kind](const MissionInfo& goal) { return goal.kind == kind && goal.count > 0; });
}

bool IsFree(const Board& cell) {
  // A butterfly's target has both flags set for the whole flight, so this also turns down cells
  // that another butterfly has claimed.
  return !cell.IsItemBrusting && !cell.IsPanelBrusting;
}

bool HoldsNow(const Board& cell, ItemType type) {
  return cell.IsNowItemBrust() && cell.Holds(type);
}

// The top left cell of the cake that has a quarter on the cell; null for a cell with none.
Board* CakeCornerOf(Board& cell) {
  // Each entry is the way back from that quarter to the top left cell. A cell with Cake_B, for
  // example, has index 1 and yields its left neighbour. The result can also be null when that
  // neighbour does not exist.
  const std::array<Board*, 4> corners = {&cell, cell.Left(), cell.Top(), cell.TopLeft()};
  for (int i = 0; i < std::ssize(kCakeQuarters); ++i) {
    if (cell.GetPanel(kCakeQuarters[i])) return corners[i];
  }
  return nullptr;
}

// Whether the cell serves a mission of the kind, by the cell and its layers alone.
bool Serves(const Board& cell, MissionKind kind) {
  using enum PanelType;
  switch (kind) {
    case Red:
    case Yellow:
    case Green:
    case Blue:
    case Purple:
    case Orange:
      // The kind is cast straight to a colour, so both enums must give the six colours the same
      // values.
      return HoldsNow(cell, ItemType::Normal) && !cell.IsMatchBrust &&
             cell.m_item->m_Color == static_cast<ColorType>(kind);
    case Donut: return HoldsNow(cell, ItemType::Donut);
    case Spiral: return HoldsNow(cell, ItemType::Spiral);
    case Bottle: return HoldsNow(cell, ItemType::Key) && !cell.IsMatchBrust;
    case MissionKind::TimeBomb: return HoldsNow(cell, ItemType::TimeBomb) && !cell.IsMatchBrust;
    case Bear: return HoldsNow(cell, ItemType::JellyBear) && !cell.IsMatchBrust;
    case Bread: return IsFree(cell) && cell.GetPanel(Bread_Block);
    case LollyCage: return IsFree(cell) && cell.GetPanel(Lolly_Cage);
    case IceCage: return IsFree(cell) && cell.GetPanel(Ice_Cage);
    case MissionKind::Cracker: return IsFree(cell) && cell.GetPanel(PanelType::Cracker);
    case MissionKind::S_Tree: return IsFree(cell) && cell.GetPanel(PanelType::S_Tree);
    case IceCream: return IsFree(cell) && cell.GetPanel(IceCream_Block);
    case Wafer: return IsFree(cell) && cell.GetPanel(Wafer_floor) && cell.IsNowPanelBrustDestroy();
    case MissionKind::Jam: {
      if (!IsFree(cell) || cell.IsPanelNeverMission() || cell.IsJamBoard) return false;
      // Only the first panel of the list decides. A cell with no panels can take jam; otherwise
      // that panel must be burstable and have Defence left.
      const Panel* bottom = cell.m_listPanel.empty() ? nullptr : cell.m_listPanel.front();
      return !bottom || (bottom->PanelBrust && bottom->Defence > 0);
    }
    case MissionKind::Stele:
      return IsFree(cell) && cell.IsNowPanelBrustDestroy() && !cell.IsMatchBrust &&
             cell.GetPanel(PanelType::Stele) && cell.GetPanel(Stele_Hide) && !cell.GetPanel(Ring);
    default: return false;
  }
}

// The cells that the food pieces fall into next.
void AppendFoodTargets(std::vector<Board*>& list) {
  // The target test applies to the cell holding the food, not to the one below it. Duplicates are
  // kept, so a cell that two food pieces lead to is listed twice.
  for (Board* cell : MatchManager::Instance->m_ListBoard) {
    if (!cell->m_item || !IsFood(cell->m_item->m_ItemType)) continue;
    if (!AbilityManager::IsMissionTargetBoard(*cell)) continue;
    for (Board* next : cell->DropReference()) {
      // A cell whose piece is bursting would lose the claim when the piece goes.
      if (!IsFree(*next) || !next->IsNowBoardBrust() || next->IsMatchBrust) continue;
      // A cake in the way is hit through any of its remaining quarters, not just the one under the
      // food.
      if (Board* corner = next->IsCakeBoard ? CakeCornerOf(*next) : nullptr) {
        AbilityManager::GetRemainCakeBoard(*corner, list);
      } else {
        list.push_back(next);
      }
    }
  }
}

}  // namespace

// A caged cell is refused, and so is a cake quarter with Defence of 1 or less: a quarter at 2
// passes, one at 1 does not. GetRemainCakeBoard is looser and leaves out only quarters at -1.
bool AbilityManager::IsMissionTargetBoard(const Board& board) {
  if (board.GetPanel(PanelType::Bottle_Cage)) return false;
  return std::ranges::none_of(kCakeQuarters, [&board](PanelType quarter) {
    const Panel* panel = board.GetPanel(quarter);
    return panel && panel->Defence <= 1;
  });
}

// The argument must be the top left cell of the cake, since the other three are found from it.
// Neighbours off the board are skipped, and the list is added to, not cleared.
void AbilityManager::GetRemainCakeBoard(Board& cakeA, std::vector<Board*>& list) {
  Board* const cells[] = {&cakeA, cakeA.Right(), cakeA.Bottom(), cakeA.BottomRight()};
  for (int i = 0; i < std::ssize(kCakeQuarters); ++i) {
    const Panel* quarter = cells[i] ? cells[i]->GetPanel(kCakeQuarters[i]) : nullptr;
    if (quarter && quarter->Defence != -1) list.push_back(cells[i]);
  }
}

void AbilityManager::GetMissionTargetBoards(MissionKind mskind, std::vector<Board*>& list) {
  if (IsFoodKind(mskind)) {
    AppendFoodTargets(list);
    return;
  }
  for (Board* cell : MatchManager::Instance->m_ListBoard) {
    if (IsMissionTargetBoard(*cell) && Serves(*cell, mskind)) list.push_back(cell);
  }
}

// Fills one list in stages, each tried only while the list is still empty, and picks at random
// from the first stage that finds cells. Null means that no stage found one.
Board* AbilityManager::GetFlyTargetBoard(bool isJam) {
  const std::vector<MissionInfo>& goals = MissionManager::Instance->List_MsInfo_PC;
  std::vector<Board*> list;
  // Only the first branch that applies is searched. If it finds nothing, the other kinds named
  // here are not tried, because the loop below skips them as well. Jam depends on the launching
  // cell, not on an open goal.
  if (IsOpen(Stele)) {
    GetMissionTargetBoards(Stele, list);
  } else if (IsOpen(Wafer)) {
    GetMissionTargetBoards(Wafer, list);
  } else if (isJam) {
    GetMissionTargetBoards(Jam, list);
  } else if (std::ranges::any_of(goals, [](const MissionInfo& goal) {
               return IsFoodKind(goal.kind) && goal.count > 0;
             })) {
    AppendFoodTargets(list);
  }

  for (const MissionInfo& goal : goals) {
    const bool isFirstConcern =
        goal.kind == Stele || goal.kind == Wafer || goal.kind == Jam || IsFoodKind(goal.kind);
    // The goals are taken in list order and the first with cells wins. With Red at 0, Blue at 5
    // and Donut at 2, Red is skipped, and Donut is looked at only if no blue piece qualifies.
    if (list.empty() && goal.count > 0 && !isFirstConcern) {
      GetMissionTargetBoards(goal.kind, list);
    }
  }
  // This asks whether a Bottle goal exists, not whether it is open, so a finished one also keeps
  // key pieces from being chosen here.
  if (list.empty() &&
      std::ranges::none_of(goals, [](const MissionInfo& goal) { return goal.kind == Bottle; })) {
    GetMissionTargetBoards(Bottle, list);
  }

  const Boards& cells = MatchManager::Instance->m_ListBoard;
  if (list.empty()) {
    for (Board* cell : cells) {
      if (cell->IsItemBrusting || !cell->IsNowPanelBrustDestroy()) continue;
      if (!cell->IsCakeBoard) {
        list.push_back(cell);
      } else if (cell->GetPanel(PanelType::Cake_A)) {
        // The cake is handled only at its Cake_A cell; doing it at all four would list every
        // remaining quarter four times.
        GetRemainCakeBoard(*cell, list);
      }
    }
  }
  if (list.empty()) {
    // Last resort: any active piece that can burst now and is not already part of a match.
    for (Board* cell : cells) {
      if (cell->IsNowItemBrust() && cell->Object().IsActive() && !cell->IsMatchBrust) {
        list.push_back(cell);
      }
    }
  }
  return list.empty() ? nullptr : GameRandom().Pick(list);
}

void AbilityManager::Ability_Butterfly(Board& bd, ColorType color, ItemType combine,
                                       ColorType combinecolor) {
  StartRoutine(Co_Ability_Butterfly(bd, color, combine, combinecolor));
}

Routine AbilityManager::Co_Ability_Butterfly(Board& bd, ColorType color, ItemType combine,
                                             ColorType combinecolor) {
  constexpr float kLift = 1;
  constexpr float kShortestFlight = 0.8f, kLongestFlight = 1.6f;
  constexpr float kBowLessTime = 0.6f;
  constexpr float kFlyScale = 1.75f, kShadowScale = 0.8f;
  constexpr float kShadowDrop = 1;
  constexpr float kRestoreTime = 1;

  // The target is found before the butterfly is created, so when there is none the routine ends
  // with nothing to clean up.
  Board* target = GetFlyTargetBoard(bd.IsJamBoard);
  if (!target) co_return;
  // There is no wait between the search and this claim, so butterflies launched together see each
  // other's claims. The flight's completion must clear all three flags.
  target->IsItemBrusting = target->IsPanelBrusting = target->IsDropAnim = true;

  auto& fly = static_cast<ButterFlyItem&>(bd.CreateItem(ItemType::Butterfly, color));
  fly.Animation_Fly();
  const float imageAngle = fly.ImageAngle;
  SceneObject& body = fly.Object();
  const bool jam = bd.IsJamBoard;
  const Vec3 start = body.Position() - Vec3(0, 0, kLift);
  const Vec3 aim = target->GetBoardPos() - Vec3(0, 0, kLift);
  body.SetPosition(start);
  const Vec3 way = aim - start;
  // The angle of the way in degrees, corrected by how the image is drawn: a way straight up gives
  // 90 plus ImageAngle.
  body.SetRotation(glm::degrees(std::atan2(way.y, way.x)) + imageAngle);

  // Flight time follows distance within limits. At a FlySpeed of 5, a way of 2 would take 0.4 and
  // is raised to 0.8, a way of 6 takes 1.2, and a way of 10 is cut from 2 to 1.6.
  const float time = std::clamp(glm::length(way) / fly.FlySpeed, kShortestFlight, kLongestFlight);
  // The way turned by a quarter and scaled to length 1. A zero way is caught first, since
  // normalizing it would divide by zero.
  const Vec2 across = glm::length(way) > 0 ? glm::normalize(Vec2(-way.y, way.x)) : Vec2(0);
  // Longer flights bend more: the bow is 0.2 at the shortest time and 1 at the longest. It stays
  // positive because the shortest flight exceeds kBowLessTime.
  const Vec3 bow = Vec3(across, 0) * (time - kBowLessTime);
  SoundManager::Instance().PlayEffect("butterfly_ready", false, time);
  if (combine == ItemType::Line_X || combine == ItemType::Line_Y || combine == ItemType::Line_C) {
    fly.SetLineSprite(combine);
  }
  if (combine == ItemType::Bomb) EffectManager::Instance->SignEffect(fly, time, 1);
  Handle<Item> shadow = fly.CreateShadow();
  if (shadow) shadow->Object().SetPosition(start);

  const float side = GameRandom().Range(0, 2) == 0 ? 1.f : -1.f;
  // The two moves run together and their bows cancel, so the flight ends exactly on the aim. They
  // ease differently, which makes the curve: halfway, the linear move has added 0.5 of the bow
  // while OutBack has taken off about 1.09, leaving the body some 0.59 of a bow to the other side.
  const Tween flight =
      tween::Sequence(body)
          .Append(tween::Scale(body, kFlyScale, time / 2).SetEase(Ease::OutCubic))
          .Append(tween::Scale(body, 1.f, time / 2).SetEase(Ease::InCubic))
          .Insert(0, tween::MoveBy(body, way + side * bow, time).SetEase(Ease::Linear))
          .Insert(0, tween::MoveBy(body, -side * bow, time).SetEase(Ease::OutBack));
  if (shadow) {
    SceneObject& dark = shadow->Object();
    flight.Insert(0, tween::Scale(dark, kShadowScale, time / 2).SetEase(Ease::OutCubic))
        .Insert(time / 2, tween::Scale(dark, 1.f, time / 2).SetEase(Ease::InCubic));
  }
  // The body turns to the direction it really moved since the last update, so it follows the
  // curve. A frame without movement keeps the old rotation, as atan2 of two zeros would snap it to
  // 0.
  flight.OnUpdate([&body, shadow, imageAngle, last = start]() mutable {
    const Vec3 moved = body.Position() - last;
    if (moved.x != 0 || moved.y != 0) {
      body.SetRotation(glm::degrees(std::atan2(moved.y, moved.x)) + imageAngle);
      last = body.Position();
    }
    if (shadow) {
      shadow->Object().SetPosition(body.Position() - Vec3(0, kShadowDrop, 0));
      shadow->Object().SetRotation(body.Rotation());
    }
  });
  // This runs long after the coroutine has ended, so its locals are captured by value; only the
  // butterfly itself is held by reference.
  flight.OnComplete([this, &fly, shadow, target, jam, combine, combinecolor] {
    if (shadow) shadow->DestoryShadow();
    // The claim is dropped before the burst, so that the cell is not still marked as bursting when
    // Brust reaches it.
    target->IsItemBrusting = target->IsPanelBrusting = target->IsDropAnim = false;
    if (jam) target->JamPanelCreate();
    fly.LineSpriteDisable();
    target->Brust({.sound = true, .comboscore = true});
    switch (combine) {
      case ItemType::Line_X: StartRoutine(Co_Ability_LineX(target, combinecolor)); break;
      case ItemType::Line_Y: StartRoutine(Co_Ability_LineY(target, combinecolor)); break;
      case ItemType::Line_C: StartRoutine(Co_Ability_Cross(target, combinecolor)); break;
      case ItemType::Bomb: {
        // The bomb goes off without its fuse and takes its colour from the butterfly, not from
        // combinecolor. Its completion restores the butterfly, hence the return, which keeps the
        // restore below from running a second time.
        Handle<Item> flying = &fly;
        StartRoutine(Co_Ability_Bomb(target, &fly, /*range=*/1, /*effect=*/false, [flying] {
          if (flying) flying->ReStore(kRestoreTime);
        }));
        return;
      }
      default: break;
    }
    fly.ReStore(kRestoreTime);
  });
  // The routine ends here while the flight goes on, so waiting for it does not wait for the
  // landing.
  co_await NextFrame();
}

void AbilityManager::Ability_ButterflyButterfly(ColorType /*color*/, Action complete) {
  StartRoutine(Co_Ability_ButterflyButterfly(std::move(complete)));
}

void AbilityManager::Ability_LineXButterfly(Action complete) {
  StartRoutine(Co_Ability_FlyCombine(ItemType::Line_X, std::move(complete)));
}

void AbilityManager::Ability_LineYButterfly(Action complete) {
  StartRoutine(Co_Ability_FlyCombine(ItemType::Line_Y, std::move(complete)));
}

void AbilityManager::Ability_CrossButterfly(Action complete) {
  StartRoutine(Co_Ability_FlyCombine(ItemType::Line_C, std::move(complete)));
}

void AbilityManager::Ability_BombButterfly(Action complete) {
  StartRoutine(Co_Ability_FlyCombine(ItemType::Bomb, std::move(complete)));
}

namespace {

constexpr float kSplitSize = 2;
constexpr float kSplitDistance = 0.8f;
constexpr float kSplitTime = 0.4f;
constexpr float kMergeTime = 0.3f;

// The swapped pieces show their effect before they go. The cell that took the pair is bursting
// already; the other is claimed meanwhile, so that its piece cannot fall away. Null when both are.
Board* ClaimPartnerCell(Board& a, Board& b) {
  Board* partner = a.IsItemBrusting ? &b : &a;
  if (partner->IsItemBrusting) return nullptr;
  // Whoever receives the cell must call Release on it before bursting it.
  AbilityManager::Claim(*partner);
  return partner;
}

}  // namespace

// The butterfly takes the partner's ability along.
Routine AbilityManager::Co_Ability_FlyCombine(ItemType partner, Action complete) {
  // Copied before the waits, because Swap_A and Swap_B are shared and may change meanwhile.
  const Handle<Item> a = Item::Swap_A;
  const Handle<Item> b = Item::Swap_B;
  if (!a || !b || !a->m_Board || !b->m_Board) {
    // The completion is called on this way out too, so the caller is not left waiting.
    complete();
    co_return;
  }
  const bool isPartnerA = a->m_ItemType == partner;
  Board& partnerCell = *(isPartnerA ? a : b)->m_Board;
  Board& flyCell = *(isPartnerA ? b : a)->m_Board;
  // The flight starts from the second piece's cell, whichever of the two is the butterfly.
  Board& launch = *b->m_Board;
  // Colours and cells are read now, since the pieces may be gone once the waits are over.
  const ColorType partnerColor = (isPartnerA ? a : b)->m_Color;
  const ColorType flyColor = (isPartnerA ? b : a)->m_Color;

  Board* claimed = ClaimPartnerCell(partnerCell, flyCell);
  StartCombineEffect(a, b, kSplitSize, kSplitDistance, 0);
  co_await Seconds(kSplitTime);
  // Either handle may have emptied during the wait; the bursts below work on the cells and go
  // ahead regardless.
  if (a && b) EndCombineEffect(a, b, kSplitSize);
  co_await Seconds(kMergeTime);

  if (claimed) Release(*claimed);
  if (partner != ItemType::Bomb) partnerCell.CombineBrust(ItemType::None);
  flyCell.CombineBrust(ItemType::None);
  complete();
  StartRoutine(Co_Ability_Butterfly(launch, flyColor, partner, partnerColor));
}

// Three butterflies: two of the dragged piece's colour, one of the other's.
Routine AbilityManager::Co_Ability_ButterflyButterfly(Action complete) {
  const Handle<Item> a = Item::Swap_A;
  const Handle<Item> b = Item::Swap_B;
  if (!a || !b || !a->m_Board || !b->m_Board) {
    complete();
    co_return;
  }
  Board& cellA = *a->m_Board;
  Board& cellB = *b->m_Board;
  const ColorType colorA = a->m_Color;
  const ColorType colorB = b->m_Color;

  Board* claimed = ClaimPartnerCell(cellA, cellB);
  StartCombineEffect(a, b, kSplitSize, kSplitDistance, 0);
  co_await Seconds(kSplitTime);
  if (a && b) EndCombineEffect(a, b, kSplitSize);
  co_await Seconds(kMergeTime);

  if (claimed) Release(*claimed);
  cellA.CombineBrust(ItemType::None);
  cellB.CombineBrust(ItemType::None);
  complete();
  // All three start from the second cell. Passing Butterfly as the combined type matches no case
  // on landing, so each one just bursts its target.
  StartRoutine(Co_Ability_Butterfly(cellB, colorA, ItemType::Butterfly, colorB));
  StartRoutine(Co_Ability_Butterfly(cellB, colorA, ItemType::Butterfly, colorA));
  StartRoutine(Co_Ability_Butterfly(cellB, colorB, ItemType::Butterfly, colorA));
}
