// The game scene's entry: it sizes the cameras, runs the start-up, owns the player's save record
// and switches between the three screens.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/base/math.h"
#include "engine/base/signal.h"
#include "game/ui/ui_base.h"

class Camera;
class GameData;

class GameManager : public Component {
 public:
  enum class Achivenment { StageClear, StartCollector, Combo, Score };
  enum class LeaderBoard { BestScore, StartCollector, BsetStage };

  static inline Handle<GameManager> Instance;
  // After the cameras were sized for a new screen.
  static inline Signal<> ResolutionChange;

  GameManager();
  ~GameManager() override;

  // Does nothing for the screen that is already shown.
  void SetGameState(GAMESTATE state);
  GAMESTATE GetGameState() const { return m_CrruntUI->m_GameState; }
  static bool EqualCurrentGameState(GAMESTATE state);

  // Both take effect a frame later, or when a skipped bonus show has come to rest.
  void GameStart(int stage);
  void GameEnd();

  // Replaces m_GameData by the stored record, or by a new one when there is none.
  void GameDataLoad();

  // The device's language, if the game starts in it, and otherwise English.
  static std::string_view LanguageCode();

  void GPGS_AchivenmentCompare(Achivenment /*type*/, int /*value*/) {}
  void GPGS_LeaderBoardUpdate(LeaderBoard /*type*/, int /*value*/) {}

  // In the makers' hidden mode: test advertisements.
  static bool AdTest();

  void Describe(Fields& field) override;

  Handle<Camera> m_uguiCamera;
  Handle<Camera> m_matchCamera;
  // From the scene's first tick on.
  std::unique_ptr<GameData> m_GameData;
  bool isPlayFromEditor = false;
  // The map's stage buttons accept taps.
  bool IsTouch = true;
  bool IsRequestNotificationPermission = false;

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnLateUpdate() override { ResolutionCheck(); }

  void CameraOrthographicSize();
  void ResolutionCheck();

  Routine StartProcess();
  void LoadTables();
  Routine Co_AskAgreement();
  Routine RequestNotificationPermission();
  Routine Co_AskAdConsent();
  void FinishFirstLaunch();

  Routine Co_GameStart(int stage);
  Routine Co_GameEnd();
  Routine Co_AwaitStageAtRest();

  std::vector<Handle<UI_Base>> m_uiRootInfo;
  Handle<UI_Base> m_CrruntUI;
  // The terms must be agreed to before play.
  bool m_Agreement = false;
  Vec2i m_currentResolution;
  Vec2i m_currentScreenSize;
};
