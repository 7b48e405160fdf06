/*
 * Starts a colour change on each listed cell that has a coloured piece, and goes on to the bear
 * jump step when none is running any more. The two halves meet in one counter: Step_Play raises it
 * for each change, the end of each tween sequence lowers it, and Step_Process polls it.
 */
#include "game/steps/magic_color_step.h"

#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/tween.h"
#include "game/board/board.h"
#include "game/core/sound_manager.h"
#include "game/panels/magic_color_panel.h"

void MagicColorStep::Step_Play() {
  if (Board::ListMagicColorBoard.empty()) return MatchMgr.SetStep(StepType::BearJump);
  for (Board* cell : Board::ListMagicColorBoard) {
    if (!cell || !cell->m_item || cell->m_item->m_Color == ColorType::None) continue;
    ++AnimCnt;
    MagicColorAbility(*cell, [this] { --AnimCnt; });
  }
}

void MagicColorStep::Step_Process() {
  // This also holds when every listed cell was skipped, as the counter was then never raised.
  if (AnimCnt <= 0) MatchMgr.SetStep(StepType::BearJump);
}

// The piece shrinks away while it and the plate turn once, and grows back in its new colour while
// they turn back.
void MagicColorStep::MagicColorAbility(Board& board, Action Complete) {
  constexpr float kHalfTime = 0.3f;
  constexpr float kFullTurn = 360;
  Item& item = *board.m_item;
  MagicColorPanel* panel = board.GetPanel<MagicColorPanel>();
  if (panel) panel->PlayEffect();
  SceneObject& piece = item.m_SpriteRender->Object();
  // The plate is optional; without a panel or its renderer the piece turns alone.
  SceneObject* plate = panel && panel->m_SpriteRender ? &panel->m_SpriteRender->Object() : nullptr;

  const auto turn = [&piece, plate](Tween sequence, float degrees, Ease ease) {
    sequence.Join(tween::Rotate(piece, degrees, kHalfTime, Turn::Full).SetEase(ease));
    if (plate) sequence.Join(tween::Rotate(*plate, degrees, kHalfTime, Turn::Full).SetEase(ease));
  };
  const Tween sequence = tween::Sequence(piece);
  sequence.Append(tween::Scale(piece, 0, kHalfTime).SetEase(Ease::Linear));
  // The turn joins the scale appended just before it, so each half lasts 0.3 seconds and the whole
  // change 0.6.
  turn(sequence, -kFullTurn, Ease::OutCirc);
  // The colour is swapped at scale 0, when there is nothing of the piece to see.
  sequence.AppendCallback([&item] {
    SoundManager::Instance().PlayEffect("mcolor");
    item.SetColorRandomOther();
  });
  sequence.Append(tween::Scale(piece, 1, kHalfTime).SetEase(Ease::Linear));
  turn(sequence, kFullTurn, Ease::InCirc);
  sequence.OnComplete([&board, &item, plate, Complete] {
    item.ResetSprite();
    if (plate) plate->SetLocalAngles(Vec3(0));
    // The new colour may complete a match, and CheckMatchCondition looks only at cells marked like
    // this.
    board.IsMatchingCheck = true;
    Complete();
  });
}
