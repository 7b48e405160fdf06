// The rainbow: lightning to every piece of one colour, which then bursts; the change of a colour
// into specials of the partner's kind; and two rainbows together, which clear the whole board.

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/base/random.h"
#include "engine/tween/tween.h"
#include "game/abilities/ability_manager.h"
#include "game/board/board.h"
#include "game/core/sound_manager.h"
#include "game/effects/effect_manager.h"
#include "game/effects/rainbow_convert_effect.h"
#include "game/items/special_items.h"
#include "game/match/match_manager.h"

namespace {

constexpr float kBoltRange = 0.4f;
constexpr BrustOptions kTargetBrust{.sound = true};

// Jelly monsters and pieces in bottle cages stay out of it.
bool IsEligible(const Board& cell) {
  return cell.m_item && !cell.Holds(ItemType::JellyMon) && !cell.GetPanel(PanelType::Bottle_Cage);
}

bool IsSwapBOnJam() {
  return Item::Swap_B && Item::Swap_B->m_Board && Item::Swap_B->m_Board->IsJamBoard;
}

// So many random transpositions as the list is long.
template <class T>
void ShuffleList(std::vector<T>& list) {
  const int count = static_cast<int>(list.size());
  for (int i = 0; i < count; ++i) {
    const int first = GameRandom().Range(0, count);
    const int second = GameRandom().Range(0, count);
    std::swap(list[first], list[second]);
  }
}

// The groups all have an even share, and the last one also has the rest. A half rounds to even.
template <class T>
std::vector<std::vector<T>> SplitGroups(const std::vector<T>& list, float groups, float maxGroups) {
  // At least one group comes back, even for an empty list, so a caller may index the last one. For
  // 13 targets at 0.5 the 6.5 is clamped to 6 groups with a share of 2: five groups of 2 and a
  // last one of 3. `maxGroups` must not be below 1, or the clamp has no valid range.
  const int count = static_cast<int>(std::nearbyint(std::clamp(groups, 1.f, maxGroups)));
  const int share = static_cast<int>(list.size()) / count;
  std::vector<std::vector<T>> split(count);
  for (int i = 0; i < std::ssize(list); ++i) {
    // With fewer items than groups the share is 0, and the inner max keeps the division valid. The
    // outer min sends the remainder to the last group.
    split[std::min(i / std::max(share, 1), count - 1)].push_back(list[i]);
  }
  return split;
}

float GroupDelay() {
  constexpr float kMinGroupDelay = 0.1f, kMaxGroupDelay = 0.2f;
  return GameRandom().Range(kMinGroupDelay, kMaxGroupDelay);
}

}  // namespace

void AbilityManager::Ability_Rainbow(Board& board, Action complete) {
  const ColorType color = MatchManager::Instance->GetRandomColor();
  StartRoutine(Co_Ability_RainBowColorBrust(board, color, board.IsJamBoard, std::move(complete)));
}

// Colour and jam are read before the routine starts, since the swapped pieces may change during
// its waits. The jam comes from the cell of Swap_B, while Ability_Rainbow takes it from the
// rainbow's own cell.
void AbilityManager::Ability_RainbowNormal(Board& board, Action complete) {
  const Item* partner = SwapPartner(board);
  const ColorType color = partner ? partner->m_Color : ColorType::None;
  StartRoutine(Co_Ability_RainBowColorBrust(board, color, IsSwapBOnJam(), std::move(complete)));
}

void AbilityManager::Ability_RainbowButterfly(Board& board, Action complete) {
  StartRoutine(Co_Ability_RainBowChangeItem(board, ItemType::Butterfly, std::move(complete)));
}

// Line_X stands for both straight lines here: pieces of either kind are taken, and
// RainbowChangeEffectArrived draws the direction.
void AbilityManager::Ability_RainbowLine(Board& board, Action complete) {
  StartRoutine(Co_Ability_RainBowChangeItem(board, ItemType::Line_X, std::move(complete)));
}

void AbilityManager::Ability_RainbowCross(Board& board, Action complete) {
  StartRoutine(Co_Ability_RainBowChangeItem(board, ItemType::Line_C, std::move(complete)));
}

void AbilityManager::Ability_RainbowBomb(Board& board, Action complete) {
  StartRoutine(Co_Ability_RainBowChangeItem(board, ItemType::Bomb, std::move(complete)));
}

void AbilityManager::Ability_RainbowRainbow(Board& board, Action complete) {
  StartRoutine(Co_Ability_RainbowRainbow(board, std::move(complete)));
}

// The piece comes out in front of the board and grows.
void AbilityManager::StartRainBowEffect(Item& item) {
  constexpr float kGrowDelay = 0.1f;
  constexpr float kGrowTime = 0.2f;
  constexpr float kRaisedScale = 3;
  SceneObject& piece = item.Object();

  // Tweens that still run on the piece would work against the growth and the new position.
  tween::Kill(piece);
  const Vec3 raised = piece.Position() - Vec3(0, 0, NextRaiseDepth());
  piece.SetPosition(raised);
  piece.SetRotation(0);
  // The callback runs after the growth, when the piece may be gone or its object may serve as
  // another kind, hence the handle and the test of the type.
  Handle<Item> rainbow = &item;
  tween::Sequence(piece)
      .AppendInterval(kGrowDelay)
      .Append(tween::Scale(piece, kRaisedScale, kGrowTime).SetEase(Ease::OutBack))
      .AppendCallback([rainbow] {
        if (rainbow && rainbow->m_ItemType == ItemType::Rainbow) rainbow->PlayEffect();
      })
      .OnUpdate([&piece, raised] { piece.SetPosition(raised); });
}

// The piece shrinks away. The completion does not wait on the piece, which may go meanwhile.
void AbilityManager::EndRainBowEffect(Item& item, Action complete) {
  constexpr float kShrinkTime = 0.3f;
  constexpr float kBurstAt = 0.2f;
  // The position is copied now because the flash comes 0.2 seconds later and must not depend on
  // the piece.
  const Vec3 position = item.Object().Position();
  tween::Scale(item.Object(), 0.f, kShrinkTime).SetEase(Ease::InBack);
  CallAfter(kBurstAt, [position] { EffectManager::Instance->RainbowBrustEffect(position); });
  CallAfter(kShrinkTime, [rainbow = Handle<Item>(&item), complete = std::move(complete)] {
    if (auto* glow = dynamic_cast<RainbowItem*>(rainbow.Get())) glow->StopEffect();
    // The burst count goes down here, when the shrinking is over. A caller whose rainbow vanished
    // before this call has to lower it itself.
    --MatchManager::Instance->SpecialEffectBurstCount;
    if (complete) complete();
  });
}

// Claims the pieces of the colour, sends bolts to them group by group, then bursts them all in one
// strike. The claimed cells, not the pieces, are kept for the strike. `complete` is called
// untested, so it must be set.
Routine AbilityManager::Co_Ability_RainBowColorBrust(Board& board, ColorType color, bool isJam,
                                                     Action complete) {
  constexpr float kRiseTime = 0.5f;
  constexpr float kBoltTimePerGroup = 0.2f;
  constexpr float kBoltTime = 0.6f;
  constexpr float kLastBoltTime = 0.8f;
  constexpr float kStrikeTime = 1;
  constexpr float kShrinkTime = 0.3f;
  constexpr float kGroupsPerTarget = 0.5f;
  constexpr float kMaxGroups = 6;
  constexpr float kShakePower = 0.05f;

  SoundManager::Instance().PlayEffect("line_ready");
  const Handle<Item> rainbow = board.m_item;
  // Tells a rainbow that went during the waits from a cell that had none at the start; only the
  // former still owes the count its decrement.
  const bool wasRaised = rainbow;
  if (rainbow) StartRainBowEffect(*rainbow);
  co_await Seconds(kRiseTime);

  Boards claimed;
  for (Board* cell : MatchManager::Instance->m_ListBoard) {
    if (!IsEligible(*cell) || cell->m_item->m_Color != color) continue;
    if (cell->IsDropAnim || cell->IsItemBrusting) continue;
    // Until the strike the claim keeps the piece from dropping out of its cell and other abilities
    // that test the flag from taking it.
    cell->IsItemBrusting = true;
    claimed.push_back(cell);
  }
  ShuffleList(claimed);
  std::vector<LentItem> targets;
  for (Board* cell : claimed) targets.emplace_back(cell->m_item.Get());
  const auto groups =
      SplitGroups(targets, static_cast<float>(targets.size()) * kGroupsPerTarget, kMaxGroups);
  const int last = static_cast<int>(groups.size()) - 1;
  for (int i = 0; i < last; ++i) {
    // Earlier groups get slower bolts to make up for their head start. With three groups the times
    // are 1.2, 1.0 and 0.8 seconds, and the groups start 0.1 to 0.2 apart, so the bolts come in
    // close together.
    const float boltTime = static_cast<float>(last + 1 - i) * kBoltTimePerGroup + kBoltTime;
    Routine group = RainBowColorBrustEffect(groups[i], &board, i == 0 ? 0 : GroupDelay(), boltTime);
    co_await std::move(group);
  }
  // The last group is started but not awaited, so the strike time runs from here. Its delay of at
  // most 0.2 and its bolt time of 0.8 just fit into that one second. With a single group the loop
  // above does nothing and this one starts without delay.
  StartRoutine(
      RainBowColorBrustEffect(groups[last], &board, last == 0 ? 0 : GroupDelay(), kLastBoltTime));
  co_await Seconds(kStrikeTime);

  for (Board* cell : claimed) {
    // The claim is dropped first, as IsNowItemBrust refuses a claimed cell.
    cell->IsItemBrusting = false;
    cell->Brust(kTargetBrust);
    if (isJam) cell->JamPanelCreate();
  }
  SoundManager::Instance().PlayEffect("bomb");
  Shake(kShakePower);
  if (rainbow) {
    // The completion stays with this routine, which calls it after the same 0.3 seconds whether or
    // not the rainbow is still there.
    EndRainBowEffect(*rainbow, {});
  } else if (wasRaised) {
    --MatchManager::Instance->SpecialEffectBurstCount;
  }
  co_await Seconds(kShrinkTime);
  complete();
}

// A bolt may land after the strike, when its target has burst and its object may already fly or
// fall as another piece; that one it leaves alone.
Routine AbilityManager::RainBowColorBrustEffect(std::vector<LentItem> targetItems,
                                                Board* startBoard, float delay, float time) {
  if (!EffectManager::Instance || !startBoard || !startBoard->m_item) co_return;
  if (delay > 0) co_await Seconds(delay);
  for (const LentItem& lent : targetItems) {
    Item* target = lent.Get();
    RainbowConvertEffect* bolt = EffectManager::Instance->GetRainbowConvertEffect();
    // The rainbow is tested again for every target because it may have gone during the delay. A
    // bolt that is left out changes nothing else: the caller bursts the claimed cells regardless.
    if (!target || !bolt || !startBoard->m_item) continue;
    bolt->SetInfo(startBoard->m_item->Object(), target->Object(), time, kBoltRange,
                  EffectOptions::Play_WorldModule, [lent] {
                    if (Item* arrived = lent.Get()) tween::Kill(arrived->Object());
                  });
  }
  SoundManager::Instance().PlayEffect("lightning");
}

// Chains of bolts turn the colour's pieces into `type`; then the partner's ability goes off and
// the changed pieces burst one after another. The targets are not claimed meanwhile, so the
// arrival and the burst both look at the cell again. `complete` must be set.
Routine AbilityManager::Co_Ability_RainBowChangeItem(Board& board, ItemType type, Action complete) {
  constexpr float kRiseTime = 0.4f;
  constexpr float kSettleTime = 0.7f;
  constexpr float kShrinkTime = 0.3f;
  constexpr float kBurstStep = 0.05f;
  constexpr float kGroupsPerTarget = 0.1f;
  constexpr float kMaxGroups = 5;
  MatchManager& match = *MatchManager::Instance;

  match.SpecialEffect = true;
  // The partner's cell and colour are noted before the first wait, as SwapPartner reads the swap
  // as it stands at the moment of the call.
  const Item* partnerPiece = SwapPartner(board);
  Board* partner = partnerPiece ? partnerPiece->m_Board : nullptr;
  const ColorType color = partnerPiece ? partnerPiece->m_Color : ColorType::None;
  Board* fireCell = Item::Swap_B ? Item::Swap_B->m_Board : &board;
  SoundManager::Instance().PlayEffect("ch_2");
  const Handle<Item> rainbow = board.m_item;
  const bool wasRaised = rainbow;
  if (rainbow) StartRainBowEffect(*rainbow);
  co_await Seconds(kRiseTime);

  Boards targets;
  for (Board* cell : match.m_ListBoard) {
    // The partner's cell is left out because its piece goes off by itself in
    // RainbowPartnerAbility.
    if (cell == partner || !IsEligible(*cell) || cell->IsItemBrusting) continue;
    const Item& piece = *cell->m_item;
    // Pieces that already are of the wanted kind join in, so they burst along with the plain ones
    // that change.
    const bool isKind = piece.m_ItemType == ItemType::Normal || piece.m_ItemType == type ||
                        (type == ItemType::Line_X && piece.m_ItemType == ItemType::Line_Y);
    if (isKind && piece.m_Color == color) targets.push_back(cell);
  }
  ShuffleList(targets);
  // One group for about ten targets, five at most: 28 targets give 2.8, so 3 groups of 9, 9 and
  // 10.
  const auto groups =
      SplitGroups(targets, static_cast<float>(targets.size()) * kGroupsPerTarget, kMaxGroups);
  // Every chain, not just the last, may still be on its way: a piece that bursts before its bolt
  // arrives would never change.
  std::vector<RoutineHandle> chains;
  for (const Boards& group : groups) {
    chains.push_back(StartRoutine(RainbowChangeEffectVisit(group, fireCell, type)));
  }
  while (std::ranges::any_of(chains, &RoutineHandle::IsRunning)) co_await NextFrame();
  // A chain can end without waiting for its last bolt. That bolt takes 0.4 seconds, so this wait
  // of 0.7 lets it arrive before the bursts begin.
  co_await Seconds(kSettleTime);

  if (partner) {
    // Both flags hold the partner in place until its ability has fired. ReleasePartner clears the
    // first, and the ItemDestroy it calls clears the second.
    partner->IsItemBrusting = true;
    partner->IsDropAnim = true;
  }
  auto partnerStep = [this, partner] {
    if (partner) RainbowPartnerAbility(*partner);
  };
  // With the rainbow still there the partner goes off once it has shrunk away, after 0.3 seconds;
  // otherwise at once, and the count is lowered here instead.
  if (rainbow) {
    EndRainBowEffect(*rainbow, partnerStep);
  } else {
    if (wasRaised) --match.SpecialEffectBurstCount;
    partnerStep();
  }
  int burst = 0;
  for (Board* cell : targets) {
    if (!cell->m_item || cell->IsItemBrusting) continue;
    // The counter moves only for cells that do burst, so gaps in the list leave no pause: the
    // first goes after 0.05 seconds, the second after 0.1. The completion below does not wait for
    // them; a tenth would burst at 0.5, after it.
    cell->Brust({.delay = kBurstStep * static_cast<float>(++burst), .sound = true});
  }
  co_await Seconds(kShrinkTime);

  complete();
  match.SpecialEffect = false;
}

// A chain of lightning from cell to cell. A link waits for its bolt every other time or so.
Routine AbilityManager::RainbowChangeEffectVisit(std::vector<Board*> targetBoards,
                                                 Board* startBoard, ItemType type) {
  constexpr float kBoltTime = 0.4f;
  if (!EffectManager::Instance || targetBoards.empty()) co_return;
  // The flag is shared because a bolt that was not waited for may land after this routine has
  // moved on or ended, and its callback still writes to it.
  const auto isRunning = std::make_shared<bool>(false);
  Board* from = startBoard;
  for (Board* target : targetBoards) {
    *isRunning = true;
    Action arrive = [this, isRunning, target, type] {
      *isRunning = false;
      RainbowChangeEffectArrived(*target, type);
    };
    RainbowConvertEffect* bolt = EffectManager::Instance->GetRainbowConvertEffect();
    if (bolt && from) {
      bolt->SetInfo(from->Object(), target->Object(), kBoltTime, kBoltRange,
                    EffectOptions::Play_WorldModule, std::move(arrive));
    } else {
      // Without a bolt the piece changes at once; the flag is then already down, and the chain
      // goes on without a wait.
      arrive();
    }
    SoundManager::Instance().PlayEffect("lightning");
    // One time in two the flag is taken down early, so the next link starts while this bolt is
    // still on its way. The change itself still comes with the bolt.
    if (GameRandom().Range(0, 2) == 0) *isRunning = false;
    while (*isRunning) co_await NextFrame();
    from = target;
  }
}

void AbilityManager::RainbowChangeEffectArrived(Board& targetBoard, ItemType type) {
  // The target was never claimed, so by now it may be empty or bursting; it is then left as it is.
  if (!targetBoard.m_item || targetBoard.IsItemBrusting) return;
  ItemType kind = type;
  if (type == ItemType::Line_X && GameRandom().Range(0, 2) == 1) kind = ItemType::Line_Y;
  // The new piece keeps the old one's colour, which is read before GenItem destroys that piece.
  // The old piece counts for the missions as it goes.
  targetBoard.GenItem(kind, targetBoard.m_item->m_Color, {.changed = true});
  if (IsSwapBOnJam()) targetBoard.JamPanelCreate();
}

// The partner's own ability, at the cell that the swap went to; then its piece goes unburst.
void AbilityManager::RainbowPartnerAbility(Board& partner) {
  // The cell is still claimed by Co_Ability_RainBowChangeItem, so IsNowItemBrust is false for it.
  // Kind and colour are read only after this call, hence the test for null.
  partner.Brust({.sound = true, .comboscore = true});
  Item* piece = partner.m_item;
  Board* fireCell = Item::Swap_B && Item::Swap_B->m_Board ? Item::Swap_B->m_Board : &partner;
  if (!piece) {
    ReleasePartner(partner);
    return;
  }
  const ColorType color = piece->m_Color;
  switch (piece->m_ItemType) {
    case ItemType::Butterfly:
      StartRoutine(Co_Ability_Butterfly(*fireCell, color, ItemType::None, ColorType::None));
      break;
    case ItemType::Line_X: StartRoutine(Co_Ability_LineX(fireCell, color)); break;
    case ItemType::Line_Y: StartRoutine(Co_Ability_LineY(fireCell, color)); break;
    case ItemType::Line_C: StartRoutine(Co_Ability_Cross(fireCell, color)); break;
    case ItemType::Bomb:
      // The bomb routine is given the piece itself, so the release waits for its completion;
      // destroying the piece here would take it away too soon. The other kinds pass on only cell
      // and colour, and can share the release at the end.
      StartRoutine(Co_Ability_Bomb(fireCell, piece, /*range=*/1, /*effect=*/true,
                                   [&partner] { ReleasePartner(partner); }));
      return;
    default: break;
  }
  ReleasePartner(partner);
}

// The cell must be free and empty before matching resumes, or it would still look claimed. The
// partner's piece ends here without a burst of its own.
void AbilityManager::ReleasePartner(Board& partner) {
  partner.IsItemBrusting = false;
  partner.ItemDestroy();
  MatchManager::Instance->ResumeMatching();
}

Routine AbilityManager::Co_Ability_RainbowRainbow(Board& board, Action complete) {
  constexpr float kMergeSize = 2.5f;
  constexpr float kMergeDistance = 1.2f;
  constexpr float kFlashTime = 0.8f;
  constexpr float kSplitTime = 0.5f;
  constexpr float kMergeTime = 0.3f;
  constexpr float kBlastTime = 0.1f;
  constexpr float kRingDelay = 0.1f;
  constexpr float kShakePower = 0.3f;
  constexpr int kRings = 8;
  MatchManager& match = *MatchManager::Instance;
  EffectManager& effects = *EffectManager::Instance;

  match.SpecialEffect = true;
  const Item* other = SwapPartner(board);
  // With no partner left on its cell, the rainbow's own cell takes the second place, so the blast
  // always has a position.
  Board& second = other ? *other->m_Board : board;
  const Handle<Item> a = Item::Swap_A;
  const Handle<Item> b = Item::Swap_B;
  if (a && b) StartCombineEffect(a, b, kMergeSize, kMergeDistance, 0);
  for (const Handle<Item>& piece : {a, b}) {
    if (piece && piece->m_SpriteRender) effects.SignEffect(*piece->m_SpriteRender, kFlashTime, 1);
  }
  co_await Seconds(kSplitTime);

  if (a && b) EndCombineEffect(a, b, kMergeSize);
  co_await Seconds(kMergeTime);

  Shake(kShakePower);
  SoundManager::Instance().PlayEffect("bomb");
  effects.RainbowBigBrustEffect(second.GetBoardPos());
  co_await Seconds(kBlastTime);

  effects.SmokeEffect(second.GetBoardPos());
  // The completion comes before the rings, while SpecialEffect stays set until the last ring is
  // through.
  if (complete) complete();
  board.CombineBrust(ItemType::None);
  second.CombineBrust(ItemType::None);
  Board& middle = b && b->m_Board ? *b->m_Board : second;
  const bool jam = middle.IsJamBoard;
  // The rings leave out the middle cell, which is radius 0. As only the outer ring is asked for,
  // no cell is hit twice: radius 1 gives up to 8 cells, radius 2 up to 16. They follow 0.1 seconds
  // apart.
  for (int radius = 1; radius <= kRings; ++radius) {
    for (Board* cell : middle.GetBoardAround(radius, /*onlyboundary=*/true)) {
      cell->Brust({.rangebrust = true, .sound = true});
      if (jam) cell->JamPanelCreate();
    }
    co_await Seconds(kRingDelay);
  }
  match.SpecialEffect = false;
}
