// The start-up: from the scene's first tick to the map, or to stage 1.

#include "engine/engine.h"
#include "engine/host.h"
#include "game/core/game_manager.h"
#include "game/core/sound_manager.h"
#include "game/core/time_manager.h"
#include "game/data/game_data.h"
#include "game/data/security_player_prefs.h"
#include "game/data/table_data_manager.h"
#include "game/match/match_manager.h"
#include "game/services/ad_manager.h"
#include "game/services/app_updater.h"
#include "game/services/firebase_manager.h"
#include "game/services/gpgs_manager.h"
#include "game/ui/ui_main.h"
#include "game/ui/windows/agreement_window.h"
#include "game/ui/windows/window_manager.h"
#include "game/util/completion.h"
#include "game/util/debug.h"

// Runs the start-up in steps, with a frame between them so that the title can redraw its progress.
// The order matters: the record comes first because LoadTables reads its options, and the consent
// answer comes before Firebase and the advertisements are set up.
Routine GameManager::StartProcess() {
  UI_Main& title = *UI_Main::Instance;

  Util::Debug::Log("KV-Process1");
  GameDataLoad();
  if (!isPlayFromEditor) title.ProgressLoading();
  title.ProgressState();
  co_await NextFrame();

  Util::Debug::Log("KV-Process 2");
  LoadTables();
  title.ProgressState();
  co_await NextFrame();

  Util::Debug::Log("KV-Process 3");
  if (TheEngine().GetHost().IsNetworkReachable()) co_await AppUpdater::Instance().CheckForUpdate();
  // The routine stops here until the player has agreed, so nothing below runs without it.
  if (m_Agreement) co_await Co_AskAgreement();
  if (GPGS_Manager::Instance->IsSignedIn()) GPGS_Manager::Instance->OpenLoadSetting();

  Util::Debug::Log("KV-Process 4");
  co_await RequestNotificationPermission();
  TimeManager::Instance->Init();
  co_await Co_AskAdConsent();
  FirebaseManager::Instance->SetConsent();
  AdManager::Instance->Init();
  title.ProgressState();
  co_await NextFrame();

  Util::Debug::Log("KV-Process 5");
  SetGameState(isPlayFromEditor ? GAMESTATE::ThreeMatch : GAMESTATE::Main);
  // A run from the editor goes straight to its stage and leaves here, so GamePlayFirst keeps its
  // value and the launch events are not logged.
  if (isPlayFromEditor) {
    GameStart(MatchManager::Instance->m_StageIndex);
    co_return;
  }
  title.ProgressState();
  co_await NextFrame();

  title.ProgressLoadingEnd();
  // GamePlayFirst is cleared this late because LoadTables still needs it, and a launch broken off
  // earlier counts as the first again.
  FinishFirstLaunch();
  FirebaseManager::Instance->Log_Retention();
  FirebaseManager::Instance->Log_Daily_First_Open();
}

// Replacing the record destroys the old one, so no reference into it may be kept across this call.
// The sound switches follow the new record at once.
void GameManager::GameDataLoad() {
  m_GameData = GameData::LoadData();
  if (!m_GameData) m_GameData = std::make_unique<GameData>();
  const GameOption& options = m_GameData->gameOption;
  SoundManager::Instance().SetSwitches(options.Bg_Snd, options.Effect_Snd);
}

void GameManager::LoadTables() {
  TableDataManager& tables = TableDataManager::Instance();
  // The first launch takes the device's language. Later ones take the stored number, or 0 when
  // none is stored. Either way the language is set before the tables load.
  if (m_GameData->gameOption.GamePlayFirst) {
    tables.LocalTextSetting(LanguageCode());
  } else {
    const int stored = SecurityPlayerPrefs::GetInt(TableDataManager::kLanguageKey, 0);
    tables.SetCurrentLanguage(static_cast<Language>(stored));
  }
  tables.LoadTables();
}

Routine GameManager::Co_AskAgreement() {
  // This routine only reads the key; a stored 1 means the window is not shown again.
  if (SecurityPlayerPrefs::GetInt(AgreementWindow::kAgreedKey, 0) == 1) co_return;

  auto* window = WindowManager::Instance->Open<AgreementWindow>(WindowIds::agreement_window, true);
  // Without a window the wait below could never end, so the start-up fails loudly instead.
  if (!window) throw DataError("the terms must be agreed to, but their window is missing");
  const Completion agreed;
  window->SetUI(agreed.Callback());
  co_await agreed.Wait();
}

// Turns the callback into something a routine can await. The start-up rests here until the
// callback has run.
Routine GameManager::Co_AskAdConsent() {
  const Completion answered;
  AdManager::Instance->adMob.Consent(answered.Callback());
  co_await answered.Wait();
}

void GameManager::FinishFirstLaunch() {
  // The exchange yields the old value, so the record is saved only by the launch that clears the
  // flag.
  if (std::exchange(m_GameData->gameOption.GamePlayFirst, false)) m_GameData->SaveData();
}
