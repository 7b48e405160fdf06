/*
 * Drives a stage as two layers of state. SetMatchState records the phase of the game and starts
 * what belongs to it, while SetStep picks the object that OnUpdate then runs every frame. Playing
 * enters the Matching step, and other phases start a routine or hand over to the clear and fail
 * code. The steps and cells are made once in OnStart, so nothing may set a step before that. The
 * rest fits the background and the board to the view.
 */
#include "game/match/match_manager.h"

#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/particles/particle_system.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/handlers.h"
#include "engine/scene/scene_fields.h"
#include "game/board/board.h"
#include "game/board/border.h"
#include "game/core/game_manager.h"
#include "game/core/object_pool.h"
#include "game/data/stage.h"
#include "game/steps/base_step.h"
#include "game/ui/hud/ui_three_match.h"
#include "game/ui/tutorial/tutorial_manager.h"

// Defined here because the unique_ptr members need the full types of Stage and BaseStep, which the
// header only declares.
MatchManager::MatchManager() = default;
MatchManager::~MatchManager() = default;

void MatchManager::Describe(Fields& field) {
  field("m_gameField", m_gameField);
  field("m_cellTemplate", m_cellTemplate);
  field("m_border", m_border);
  field("m_Background", m_Background);
  field("m_backSprite", m_backSprite);
  field("m_BackgroundParticle", m_BackgroundParticle);
  field("m_DataSet", m_DataSet);
  field("m_StageIndex", m_StageIndex);
  field("MaxComboCnt", MaxComboCnt);
  field("ShowScoreText", ShowScoreText);
}

void MatchManager::Offer(Handlers& handler) {
  handler("StartGame", [this] { StartGame(); });
  handler("GoToEditor", [this] { GoToEditor(); });
}

void MatchManager::OnCreate() {
  Instance = this;
  GameManager::ResolutionChange.Connect(*this, [this] { StartRoutine(Co_FollowResize()); });
  // Both pausing and resuming clear the flag, after which PlayTimeCheck reports nothing for this
  // run.
  TheEngine().paused.Connect(*this, [this](bool) { IsPlaytimeChk = false; });
}

void MatchManager::OnStart() {
  m_DicStep = MakeSteps();
  for (int i = 0; i < MatchDefine::CellCount; ++i) {
    // The order of creation is the index that GetBoard computes, so cells must not be added in
    // another order.
    m_ListBoard.push_back(ObjectPool::Instance->GetObject<Board>(*m_cellTemplate, *m_gameField));
  }
}

void MatchManager::OnUpdate() {
  if (m_Step) m_Step->Step_Process();

  SceneObject& skipOverlay = *UI_ThreeMatch::Instance->m_MatchPause;
  // A tap counts as a skip only while the overlay is shown. The bonus routines poll MatchPause and
  // wind down by themselves.
  if (skipOverlay.IsActiveSelf() && TheEngine().GetInput().WasPointerPressed()) {
    MatchPause = true;
    skipOverlay.SetActive(false);
  }
}

void MatchManager::SetStep(StepType step) {
  // Before anything can fall or shrink: putting the shown pieces back ends all their motion.
  if (step != StepType::Wait) {
    FocusInit();
    HintInit();
  }
  // Both fields are set before Step_Play, which may call SetStep again. Set afterwards, they would
  // overwrite the step that the inner call chose.
  m_StepType = step;
  m_Step = m_DicStep.at(step).get();
  m_Step->Step_Play();
}

// A shuffle and a continue both end with a settle, so a late burst can wait for that.
void MatchManager::ResumeMatching() {
  const bool isHeld = m_MatchState == MatchState::Shuffling || m_MatchState == MatchState::GameFail;
  if (!isHeld && m_StepType != StepType::Matching) SetStep(StepType::Matching);
}

void MatchManager::SetMatchState(MatchState state) {
  // Stored first, so that whatever the cases below start already sees the new state.
  m_MatchState = state;
  switch (state) {
    case MatchState::PrepareGame: break;
    case MatchState::Playing: SetStep(StepType::Matching); break;
    case MatchState::Shuffling: StartRoutine(Co_Shuffling()); break;
    case MatchState::BonusTime: StartRoutine(Co_BonusTime()); break;
    case MatchState::GameClear: ClearStage(); break;
    case MatchState::GameFail: FailStage(); break;
  }
}

// A tutorial's dimming lies over the board, and must not keep the player from it.
bool MatchManager::AcceptsTouch() const {
  // Playing alone is not enough, as the state stays the same while pieces fall and match; only the
  // Wait step is idle.
  return m_MatchState == MatchState::Playing && m_StepType == StepType::Wait &&
         (TutorialManager::Instance->isTutorial ||
          !TheEngine().GetInput().IsPointerOverInterface());
}

void MatchManager::SetBackground(int stageIndex) {
  m_Background->sprite = BackgroundOf(stageIndex);
  SetBackgroundSize();
}

const Sprite* MatchManager::BackgroundOf(int stageIndex) const {
  if (m_backSprite.empty()) return nullptr;
  constexpr int kStagesPerBackground = 10;
  // Stages 1 to 10 share the first picture and 11 to 20 the second, and the list then repeats:
  // with two pictures, stage 25 gives 24 / 10 = 2 and wraps to 0. Stages below 1 count as 1.
  const size_t index = (std::max(stageIndex, 1) - 1) / kStagesPerBackground;
  return m_backSprite[index % m_backSprite.size()];
}

// The picture covers the view without being stretched.
void MatchManager::SetBackgroundSize() {
  const Vec2 view = GameManager::Instance->m_matchCamera->ViewBounds().Size();
  if (const Sprite* picture = m_Background->sprite) {
    const Vec2 needed = view / picture->size;
    // The larger ratio fills both sides. A 10 by 10 picture in a 9 by 16 view has ratios 0.9 and
    // 1.6, and becomes 16 by 16.
    m_Background->size = picture->size * std::max(needed.x, needed.y);
  }
  if (m_BackgroundParticle) m_BackgroundParticle->SetShapeScale(view);
}

// The board lies between two points of the canvas, which is fitted to the screen late in the tick.
Routine MatchManager::Co_FollowResize() {
  SetBackgroundSize();
  co_await EndOfFrame();
  // Without a stage, or with the field hidden, there is no board to place.
  if (m_CSD && m_gameField->IsActiveSelf()) BoardPosionSetting();
}

void MatchManager::GoToEditor() {
  TheEngine().RequestScene("EditorMode");
}
