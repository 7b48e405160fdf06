/*
 * Sets up the screen and cameras, then hands over to the start-up routine. One screen root at a
 * time is active, and SetGameState ends the old one before it starts the new one. Stage starts and
 * ends go through routines that first wait for the match to come to rest. Each late update
 * compares the screen with the size the cameras were last fitted to.
 */
#include "game/core/game_manager.h"

#include <cmath>

#include "engine/engine.h"
#include "engine/host.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_fields.h"
#include "engine/tween/tween.h"
#include "game/data/game_data.h"
#include "game/match/match_manager.h"
#include "game/util/debug.h"

namespace {

constexpr int kReservedTweens = 3000;
constexpr int kReservedSequences = 1000;

// Half the height of the view on a 16:9 screen. A taller screen shows the same width.
constexpr float kMinOrthographicSize = 5.9f;
// This is 5.9 * 9 / 16, the half width that belongs to the minimum height at 16:9.
constexpr float kHalfViewWidth = 3.31875f;

float RoundToHundredths(float value) {
  return static_cast<float>(std::round(double{value} * 100) / 100);
}

Vec2i DisplaySize() {
  const Resolution display = TheEngine().GetHost().DisplayResolution();
  return {display.width, display.height};
}

}  // namespace

GameManager::GameManager() = default;
GameManager::~GameManager() = default;

void GameManager::Describe(Fields& field) {
  field("m_uguiCamera", m_uguiCamera);
  field("m_matchCamera", m_matchCamera);
  field("m_uiRootInfo", m_uiRootInfo);
  field("isPlayFromEditor", isPlayFromEditor);
  field("m_Agreement", m_Agreement);
}

void GameManager::OnCreate() {
  Instance = this;
  TheEngine().GetHost().RequestScreen(
      {.fullScreen = true, .keepAwake = true, .verticalSync = false, .framesPerSecond = 60});
  tween::Reserve(kReservedTweens + kReservedSequences);
  TheEngine().quitting.Connect(*this, [this] {
    // The record exists only once StartProcess has loaded it, and the game may quit before that.
    if (m_GameData) m_GameData->SaveData();
  });
  CameraOrthographicSize();
}

void GameManager::OnStart() {
  SetGameState(GAMESTATE::Main);
  StartRoutine(StartProcess());
}

// Fits both cameras to the screen's height-to-width ratio. At 1080 x 2400 the ratio is 2.22, and
// 2.22 * 3.31875 gives 7.37. A 3:4 screen gives 1.33 and 4.41, which the minimum lifts to 5.9. The
// sizes are remembered here, so ResolutionCheck stays quiet until one of them changes.
void GameManager::CameraOrthographicSize() {
  m_currentResolution = DisplaySize();
  m_currentScreenSize = TheEngine().GetHost().ScreenSize();

  // The conversion to floats keeps the division below from being one of integers.
  const Vec2 screen = m_currentScreenSize;
  const float ratio = RoundToHundredths(screen.y / screen.x);
  // Rounding 16:9 up to 1.78 would otherwise make its view a little taller than it is designed.
  const float fitted = ratio == 1.78f ? 0 : RoundToHundredths(ratio * kHalfViewWidth);
  m_matchCamera->orthographicSize = std::max(fitted, kMinOrthographicSize);
  m_uguiCamera->orthographicSize = m_matchCamera->orthographicSize;
}

void GameManager::ResolutionCheck() {
  const Vec2i screenSize = TheEngine().GetHost().ScreenSize();
  if (screenSize == m_currentScreenSize && DisplaySize() == m_currentResolution) return;
  CameraOrthographicSize();
  // Listeners hear of the change after the cameras have their new sizes, so they can measure
  // against them.
  ResolutionChange.Emit();
}

void GameManager::SetGameState(GAMESTATE state) {
  if (m_CrruntUI && m_CrruntUI->m_GameState == state) return;
  // The old screen ends while its object has not yet been switched off by the loop below.
  if (m_CrruntUI) m_CrruntUI->EndUI();

  for (UI_Base* root : m_uiRootInfo) {
    if (!root) continue;
    if (root->m_GameState == state) m_CrruntUI = root;
    root->Object().SetActive(root->m_GameState == state);
  }
  // StartUI comes after the loop, when the new root is active and the others are off.
  m_CrruntUI->StartUI();
}

bool GameManager::EqualCurrentGameState(GAMESTATE state) {
  if (!Instance) {
    Util::Debug::LogError("GameManager Instance isn't created. Can't found GameState");
    return false;
  }
  // Before the first SetGameState there is no current screen, and GetGameState would dereference
  // an empty handle.
  return Instance->m_CrruntUI && Instance->GetGameState() == state;
}

void GameManager::GameStart(int stage) {
  StartRoutine(Co_GameStart(stage));
}

void GameManager::GameEnd() {
  StartRoutine(Co_GameEnd());
}

Routine GameManager::Co_GameStart(int stage) {
  co_await Co_AwaitStageAtRest();
  MatchManager::Instance->SetBackground(stage);
  MatchManager::Instance->StartGame(stage);
}

Routine GameManager::Co_GameEnd() {
  co_await Co_AwaitStageAtRest();
  MatchManager::Instance->EndGame();
}

// Waits at least one frame, so a caller's own frame finishes before the match is started or ended.
// MatchPause is read once, after that frame; if it is set, the wait goes on until the step is
// Clear.
Routine GameManager::Co_AwaitStageAtRest() {
  co_await NextFrame();
  if (!MatchManager::Instance->MatchPause) co_return;
  while (MatchManager::Instance->m_StepType != StepType::Clear) co_await NextFrame();
}
