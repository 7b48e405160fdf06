#include "game/panels/conveyer_belt_panel.h"

#include <cstdlib>
#include <memory>

#include "engine/animation/animator.h"
#include "engine/io/fields.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene_fields.h"
#include "engine/tween/tween.h"
#include "game/board/board.h"
#include "game/core/match_define.h"
#include "game/data/stage.h"
#include "game/items/item.h"

namespace {

constexpr float kCell = MatchDefine::BoardWidth;
constexpr float kHalfCell = kCell / 2;
constexpr Ease ConveyerBeltEase = Ease::InOutQuad;

using enum ConveyerBeltDir;

// How far before the cell's plane a piece slides on its way onto or off the belt, so that the
// masks of the belt's ends hide it outside.
float SlideDepth(ConveyerBeltDir side) {
  return side == Left || side == Top ? 0.06f : 0.11f;
}

Vec3 Step(ConveyerBeltDir side) {
  switch (side) {
    case Left: return {-kCell, 0, 0};
    case Top: return {0, kCell, 0};
    case Right: return {kCell, 0, 0};
    case Bottom: return {0, -kCell, 0};
  }
  return {};
}

Board* Neighbour(const Board& cell, ConveyerBeltDir side) {
  switch (side) {
    case Left: return cell.Left();
    case Top: return cell.Top();
    case Right: return cell.Right();
    case Bottom: return cell.Bottom();
  }
  return nullptr;
}

ConveyerBeltDir Next(ConveyerBeltDir side) {
  return static_cast<ConveyerBeltDir>((static_cast<int>(side) + 1) % 4);
}

bool IsValid(ConveyerBeltDir side) {
  return static_cast<int>(side) >= 0 && static_cast<int>(side) < 4;
}

// The piece goes to `to` at the belt's speed, and calls `arrived` standing there.
void Slide(Item& item, Vec3 to, Action arrived) {
  SceneObject& object = item.Object();
  const float seconds = glm::length(to - object.Position()) / ConveyerBeltPanel::ConveyerBeltSpeed;
  tween::Kill(object);
  tween::Move(object, to, seconds).SetEase(ConveyerBeltEase).OnComplete([&object, to, arrived] {
    object.SetPosition(to);
    if (arrived) arrived();
  });
}

}  // namespace

void ConveyerBeltPanel::Init(Board& board, const PanelData& data) {
  Panel::Init(board, data);
  m_ConveyerBeltInfo = FromJson<ConveyerBeltInfo>(data.addData, "belt");
  SetLooks();
}

// A straight piece or a corner, turned to the way the belt runs; the belt's two ends mask what
// lies outside, and sparkle on the edge where pieces come or go.
void ConveyerBeltPanel::SetLooks() {
  const ConveyerBeltInfo& info = m_ConveyerBeltInfo;
  for (Animator* arrows : {m_moveAnimator1.Get(), m_moveAnimator2.Get()}) {
    if (arrows) arrows->Object().SetActive(false);
  }
  const float in = 90.f * static_cast<float>(info.Dir_In);
  const bool isStraight =
      std::abs(static_cast<int>(info.Dir_In) - static_cast<int>(info.Dir_Out)) == 2;
  Vec3 rotation{0, 0, -in};
  if (!isStraight && Next(info.Dir_Out) != info.Dir_In) rotation = {180, 0, in};
  m_moveAnimator = isStraight ? m_moveAnimator1 : m_moveAnimator2;
  SetSprite(isStraight ? 1 : 2);
  if (m_SpriteRender) m_SpriteRender->Object().SetLocalAngles(rotation);
  if (m_moveAnimator) m_moveAnimator->Object().SetLocalAngles(rotation);

  const bool isEnd = info.Type != ConveyerBeltType::Mid && IsValid(OpenSide());
  const Vec3 cell = m_Board->GetBoardPos();
  if (m_Mask) {
    m_Mask->SetActive(isEnd);
    // The lower left corner of the cell beyond the side.
    constexpr Vec3 kMaskAt[] = {{-kCell - kHalfCell, -kHalfCell, 0.1f},
                                {-kHalfCell, kHalfCell, 0.1f},
                                {kHalfCell, -kHalfCell, 0.15f},
                                {-kHalfCell, -kCell - kHalfCell, 0.15f}};
    if (isEnd) m_Mask->SetPosition(cell + kMaskAt[static_cast<int>(OpenSide())]);
  }
  if (m_Particle) {
    m_Particle->SetActive(isEnd);
    constexpr float kParticleDepth = 0.2f;
    constexpr float kAngles[] = {0, 270, 180, 90};
    if (isEnd) {
      const int side = static_cast<int>(OpenSide());
      m_Particle->SetPosition(cell + Step(OpenSide()) / 2.f + Vec3(0, 0, kParticleDepth));
      m_Particle->SetLocalRotation(kAngles[side]);
    }
  }
}

ConveyerBeltDir ConveyerBeltPanel::OpenSide() const {
  return m_ConveyerBeltInfo.Type == ConveyerBeltType::End ? m_ConveyerBeltInfo.Dir_Out
                                                          : m_ConveyerBeltInfo.Dir_In;
}

void ConveyerBeltPanel::SetArrow(bool onoff) {
  if (!m_moveAnimator) return;
  m_moveAnimator->Object().SetActive(onoff);
  m_moveAnimator->SetEnabled(onoff);
  if (onoff) m_moveAnimator->Play("ConveyerBelt1");
}

void ConveyerBeltPanel::ConveyerBeltInItSetting() {
  m_Board->CoveyerItem = std::exchange(m_Board->m_item, nullptr);
  SetArrow(true);
}

void ConveyerBeltPanel::ConveyerBeltMove(Action Complete) {
  switch (m_ConveyerBeltInfo.Type) {
    case ConveyerBeltType::Start: ConveyerBeltMove_Start(std::move(Complete)); break;
    case ConveyerBeltType::Mid: ConveyerBeltMove_Mid(std::move(Complete)); break;
    case ConveyerBeltType::End: ConveyerBeltMove_End(std::move(Complete)); break;
  }
}

// What left the end comes in again from outside, as a new piece that takes over its state.
void ConveyerBeltPanel::ConveyerBeltMove_Start(Action Complete) {
  Item* left = m_EndBoard ? m_EndBoard->CoveyerItem.Get() : nullptr;
  if (!left) {
    Complete();
    return;
  }
  Board& cell = *m_Board;
  Item& item = *cell.GenItem(left->m_ItemType, left->m_Color);
  item.Copy(*left);
  const ConveyerBeltDir side = m_ConveyerBeltInfo.Dir_In;
  const Vec3 depth{0, 0, SlideDepth(side)};
  item.Object().SetPosition(cell.GetBoardPos() + Step(side) + depth);
  Slide(item, cell.GetBoardPos() + depth, [&cell, Complete] {
    if (cell.m_item) cell.m_item->Object().SetPosition(cell.GetBoardPos());
    cell.IsMatchingCheck = true;
    Complete();
  });
  PlayEffect();
}

void ConveyerBeltPanel::ConveyerBeltMove_Mid(Action Complete) {
  Board* from = Neighbour(*m_Board, m_ConveyerBeltInfo.Dir_In);
  Item* item = from ? from->CoveyerItem.Get() : nullptr;
  if (!item) {
    Complete();
    return;
  }
  Board& cell = *m_Board;
  cell.m_item = item;
  item->m_Board = &cell;
  Slide(*item, cell.GetBoardPos(), [&cell, Complete] {
    cell.IsMatchingCheck = true;
    Complete();
  });
}

// The last cell takes its predecessor's piece and sends its own off the belt. Its share of the
// turn is over when both have stopped: the board may not come to rest under a piece that is still
// on its way in, even on a turn when the last cell had none to send off.
void ConveyerBeltPanel::ConveyerBeltMove_End(Action Complete) {
  Board& cell = *m_Board;
  const ConveyerBeltDir out = m_ConveyerBeltInfo.Dir_Out;
  const Vec3 depth{0, 0, SlideDepth(out)};
  Board* from = Neighbour(cell, m_ConveyerBeltInfo.Dir_In);
  Item* incoming = from ? from->CoveyerItem.Get() : nullptr;
  Item* outgoing = cell.CoveyerItem.Get();
  auto slidesLeft = std::make_shared<int>((incoming ? 1 : 0) + (outgoing ? 1 : 0));
  const auto stopped = [slidesLeft, Complete] {
    if (--*slidesLeft == 0) Complete();
  };
  if (*slidesLeft == 0) Complete();
  if (incoming) {
    cell.m_item = incoming;
    incoming->m_Board = &cell;
    incoming->Object().SetPosition(incoming->Object().Position() + depth);
    Slide(*incoming, cell.GetBoardPos() + depth, [&cell, incoming, stopped] {
      incoming->Object().SetPosition(cell.GetBoardPos());
      cell.IsMatchingCheck = true;
      stopped();
    });
  }
  if (outgoing) {
    outgoing->Object().SetPosition(outgoing->Object().Position() + depth);
    Slide(*outgoing, cell.GetBoardPos() + Step(out) + depth, [outgoing, stopped] {
      outgoing->Destroy();
      stopped();
    });
  }
  PlayEffect();
}

void ConveyerBeltPanel::PlayEffect() {
  constexpr float kGrowTime = 0.3f;
  constexpr float kHoldTime = 0.5f;
  constexpr float kShrinkTime = 0.2f;
  constexpr Vec3 kGrown{1.5f, 1.5f, 1};
  if (!m_Particle || !m_Particle->IsActive()) return;
  SceneObject& particle = *m_Particle;
  tween::Kill(particle);
  particle.SetLocalScale(1);
  tween::Sequence(particle)
      .Append(tween::Scale(particle, kGrown, kGrowTime).SetEase(Ease::OutBack))
      .AppendInterval(kHoldTime)
      .Append(tween::Scale(particle, 1, kShrinkTime).SetEase(Ease::InBack));
}

void ConveyerBeltPanel::Describe(Fields& field) {
  Panel::Describe(field);
  field("m_Mask", m_Mask);
  field("m_Particle", m_Particle);
  field("m_moveAnimator1", m_moveAnimator1);
  field("m_moveAnimator2", m_moveAnimator2);
}
