/*
 * Keeps each loaded window in a map by id, and the open back-key windows in a list whose last
 * entry gets the back key. Opening activates a window, moves it to the end of that list, runs its
 * OnInit and lets Restack bring the scene order and the background into line; closing deactivates
 * and restacks. The back key and the return from the background look at the tutorial, the screen
 * and the match state to choose what to open.
 */
#include "game/ui/windows/window_manager.h"

#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/scene/scene_fields.h"
#include "game/core/game_manager.h"
#include "game/core/sound_manager.h"
#include "game/match/match_manager.h"
#include "game/services/ad_manager.h"
#include "game/ui/tutorial/tutorial_manager.h"

namespace {

constexpr std::string_view kPopupSound = "popup";

bool IsTutorialRunning() {
  return TutorialManager::Instance && TutorialManager::Instance->isTutorial;
}

bool IsOnStageScreen() {
  return GameManager::EqualCurrentGameState(GAMESTATE::ThreeMatch);
}

// Only for the stage screen, which the caller checks first: the match is used here without a null
// check.
bool MayPauseStage() {
  const MatchManager& match = *MatchManager::Instance;
  const bool isIdle = match.m_StepType == StepType::Wait && !match.isSwitching;
  return isIdle || match.m_MatchState == MatchState::GameClear;
}

// Runs `next` at once when no ad is due, and otherwise hands it over with the ad.
void AfterDueInterstitial(const Action& next) {
  if (!AdManager::Instance || !AdManager::Instance->IsInterstitial()) return next();
  AdManager::Instance->ShowInterstitial(next);
}

}  // namespace

void WindowManager::Describe(Fields& field) {
  field("m_windowRoot", m_windowRoot);
  field("m_background", m_background);
  field.Require(m_windowRoot && m_background && m_background->Parent() == m_windowRoot,
                "the windows need a root with the dim background in it");
}

void WindowManager::OnCreate() {
  Instance = this;
  TheEngine().paused.Connect(*this, [this](bool isPaused) { OnApplicationPause(isPaused); });
}

BaseWindow* WindowManager::OpenWindow(WindowIds id, bool isPlayEff) {
  BaseWindow* window = GetWindow(id);
  if (!window) window = Load(id);
  if (!window) return nullptr;

  window->Object().SetActive(true);
  if (isPlayEff && !AdManager::IsAdOnScreen()) SoundManager::Instance().PlayEffect(kPopupSound);
  if (auto* stacking = dynamic_cast<BackBaseWindow*>(window)) {
    // A window that is still listed moves to the end and is not listed twice: with A and B open,
    // opening A again gives B, A.
    std::erase(m_backWindowList, stacking);
    m_backWindowList.push_back(stacking);
  }
  // Before Restack, so that windows opened or closed by OnInit are counted in the final order.
  window->OnInit();
  Restack();
  return window;
}

BaseWindow* WindowManager::Load(WindowIds id) {
  const auto* layout = TheEngine().GetResources().Find<Template>("ui/" + std::string(EnumName(id)));
  if (!layout) return nullptr;

  SceneObject& object = layout->InstantiateInactive(*m_windowRoot);
  auto* window = object.GetComponent<BaseWindow>();
  if (window) {
    m_windowList[id] = window;
  } else {
    // A layout without a BaseWindow is not recorded either, so the next attempt to open it loads
    // it afresh.
    object.Destroy();
  }
  return window;
}

BaseWindow* WindowManager::GetWindow(WindowIds id) const {
  const auto entry = m_windowList.find(id);
  return entry == m_windowList.end() ? nullptr : entry->second.Get();
}

bool WindowManager::IsActive(WindowIds id) const {
  const BaseWindow* window = GetWindow(id);
  return window && window->Object().IsActiveSelf();
}

void WindowManager::Close(BaseWindow* win) {
  if (!win) return;
  win->Object().SetActive(false);
  SoundManager::Instance().PlayEffect(kPopupSound);
  Restack();
}

void WindowManager::CloseAll() {
  // A copy, since a CloseCall may load another window.
  for (const auto& [id, window] : std::map(m_windowList)) {
    if (window) window->Object().SetActive(false);
  }
  Restack();
}

// Goes by which windows are open now, so it holds whatever their CloseCalls have opened meanwhile.
void WindowManager::Restack() {
  // Must come first, as the background's visibility depends on what is left. It also catches
  // windows deactivated without Close, as CloseAll does.
  std::erase_if(m_backWindowList, [](const Handle<BackBaseWindow>& window) {
    return !window || !window->Object().IsActiveSelf();
  });
  m_background->SetActive(!m_backWindowList.empty());

  int place = 0;
  for (BackBaseWindow* window : m_backWindowList) {
    // The background takes the place just before the last window: A, B and C end up as A 0, B 1,
    // background 2, C 3. Siblings outside the list are pushed behind these.
    if (window == m_backWindowList.back()) m_background->SetSiblingIndex(place++);
    window->Object().SetSiblingIndex(place++);
  }
}

void WindowManager::OnUpdate() {
  if (TheEngine().GetInput().WasKeyPressed(Key::Back)) OnBackKey();
}

void WindowManager::OnBackKey() {
  if (IsTutorialRunning()) return TutorialManager::Instance->OnClick_Skip();
  if (m_backWindowList.empty()) return OnBackKeyWithoutWindow();

  // An entry may have been deactivated since the last Restack. If that empties the list, this key
  // press does nothing more.
  Restack();
  if (m_backWindowList.empty()) return;
  BackBaseWindow& topmost = *m_backWindowList.back();
  // A topmost window that is already closing swallows the key; it is not passed to the window
  // beneath.
  if (!topmost.IsClosing()) topmost.BackButtonClick();
}

void WindowManager::OnBackKeyWithoutWindow() {
  if (!IsOnStageScreen()) {
    Open(WindowIds::game_quit_window);
  } else if (MayPauseStage()) {
    Open(WindowIds::pause_window);
  }
}

void WindowManager::OnApplicationPause(bool isPaused) {
  const bool wasPaused = std::exchange(isPause, isPaused);
  if (wasPaused && !isPaused) OnReturnFromBackground();
}

void WindowManager::OnReturnFromBackground() {
  if (AdManager::IsAdOnScreen() || IsActive(WindowIds::shop_window)) return;

  if (!IsOnStageScreen()) {
    AfterDueInterstitial([] {});
  } else if (!IsTutorialRunning() && MatchManager::Instance->m_MatchState == MatchState::Playing) {
    // The callback may run after this manager is gone, so it holds a Handle and checks it.
    AfterDueInterstitial([self = Handle(this)] {
      if (self) self->Open(WindowIds::pause_window);
    });
  }
}
