/*
 * Tests saving to and loading from the cloud, sign-in and the start-up's cloud check, in a whole
 * game whose local games service keeps its files in a scratch folder. Requests go through the
 * manager to the service, and the result is read from the notice window, the loading overlay, the
 * save in memory and the stored save. Most tests sign in first, save some progress and then change
 * it locally, so that a wrong load or save shows up as a different amount of gold.
 */
#include "game/services/gpgs_manager.h"

#include <filesystem>

#include "engine/io/files.h"
#include "engine/io/settings.h"
#include "engine/text/text.h"
#include "game/core/game_manager.h"
#include "game/data/game_data.h"
#include "game/data/local_text.h"
#include "game/ui/loading.h"
#include "game/ui/map/stage_item_manager.h"
#include "game/ui/windows/window_manager.h"
#include "support/game_test.h"
#include "support/shell.h"

namespace {

using Type = GPGS_Manager::SaveGameType;
using enum GamesOperation;

// Indexes of the notice texts. The two failure texts are followed directly by a status name or a
// number.
constexpr int kSavedText = 192;
constexpr int kNotSavedText = 193;
constexpr int kLoadedText = 195;
constexpr int kNotLoadedText = 196;

// The whole game, with the games service keeping its files in a folder of the test's own.
class GamesServiceTest : public GameTest {
 protected:
  GamesServiceTest() {
    const auto settings = resources.Shared<Settings>().Section<GamesSettings>("games");
    // The other settings are the game's own; only the folder is replaced, so test files do not mix
    // with real ones.
    Games().Configure(settings, m_folder.Path());
  }

  LocalGames& Games() { return host.services.games; }
  static GPGS_Manager& Manager() { return *GPGS_Manager::Instance; }
  static GameData& Save() { return *GameManager::Instance->m_GameData; }
  static WindowManager& Windows() { return *WindowManager::Instance; }

  void SignIn() {
    // Login only starts the sign-in, which ends some frames later, hence the wait.
    Manager().LoginGPGS();
    StepUntil([&] { return Games().IsSignedIn(); });
  }

  void Cloud(Type type, bool isNoitc = true) {
    Manager().OpenSavedGame("qx_sd", type, isNoitc, true, LoadingType::Circle);
    // Long enough for the sign-in, open, read or commit to run one after the other, unless the
    // service is stalled.
    StepSeconds(1);
  }

  // The message of the notice that is open; empty when none is.
  static std::string Notice() {
    if (!Windows().IsActive(WindowIds::notice_window)) return "";
    const BaseWindow& notice = *Windows().GetWindow(WindowIds::notice_window);
    return notice.Object().Find("Panel/Card/Message")->GetComponent<Text>()->GetText();
  }

  static void CloseNotice() { Windows().Close(WindowIds::notice_window); }

  std::string CloudFile() const { return m_folder.Path() + "/qx_sd.save"; }

  // Some progress that a new save record lacks.
  static void MakeProgress(int gold, int stars) {
    Save().gameAsset.MyGold = gold;
    Save().gameInfo.currentStage = 7;
    // Stage records are stored apart from the main save, each by its own Save, so a cloud copy has
    // to carry both to restore the progress.
    Save().SSD_GetData(6).m_bestStartCnt = stars;
    Save().SSD_GetData(6).Save();
    Save().SaveData();
  }

 private:
  ScratchFolder m_folder;
};

TEST_F(GamesServiceTest, SaveWipeAndLoadThroughTheCloudFileGiveBackTheSameProgress) {
  Launch();
  SignIn();
  MakeProgress(4321, 2);

  Cloud(Type::Save);
  EXPECT_EQ(Notice(), LocalText(kSavedText));
  EXPECT_TRUE(std::filesystem::exists(CloudFile()));
  EXPECT_FALSE(Loading::Instance->IsShown());
  CloseNotice();

  // A new device: nothing is stored but the games service's files.
  Quit();
  // Replaced only after the game has quit, so the old game cannot write its progress into the
  // empty store.
  host.preferences = std::make_unique<PreferenceStore>();
  Launch();
  // Proves that the wipe worked: the gold is that of a new record, so the 4321 below can only come
  // from the cloud.
  ASSERT_EQ(Save().gameAsset.MyGold, GameData().gameAsset.MyGold);
  Cloud(Type::Load);
  EXPECT_EQ(Notice(), LocalText(kLoadedText));
  EXPECT_EQ(Save().gameAsset.MyGold, 4321);
  EXPECT_EQ(Save().gameInfo.currentStage, 7);
  // Loads from storage instead of reading memory, to show that the cloud copy was also written to
  // the device.
  EXPECT_EQ(GameData::SSD_Load(6)->m_bestStartCnt, 2);
  EXPECT_EQ(GameData::LoadData()->gameAsset.MyGold, 4321);
  // The map has to be refreshed as well: with current stage 7, six stages are complete.
  EXPECT_EQ(StageItemManager::Instance->CompleteStage, 6);
}

TEST_F(GamesServiceTest, EachFailureShowsItsNoticeAndChangesNothing) {
  struct Case {
    GamesOperation failing;
    Type type;
    bool isNoitc;
    std::string notice;
  };
  Launch();
  // With isNoitc false a failed commit stays silent, yet a failed open for a save still shows its
  // notice. The text ends in the status name for that open and in a number for the others.
  const Case cases[] = {
      {Open, Type::Save, false, LocalText(kNotSavedText) + "TimeoutError"},
      {Commit, Type::Save, true, LocalText(kNotSavedText) + "1012"},
      {Commit, Type::Save, false, ""},
      {Open, Type::Load, true, LocalText(kNotLoadedText) + "1021"},
      {Read, Type::Load, true, LocalText(kNotLoadedText) + "1022"},
  };
  SignIn();
  MakeProgress(4321, 2);
  Cloud(Type::Save);
  CloseNotice();
  const std::string stored = *ReadFile(CloudFile());
  // Local progress now differs from the cloud file, so a save that slipped through would change
  // the file and a load would bring back 4321.
  MakeProgress(5, 0);

  for (const Case& each : cases) {
    SCOPED_TRACE(testing::Message() << "failing " << static_cast<int>(each.failing) << ", "
                                    << (each.type == Type::Save ? "save" : "load"));
    Games().failures = {{each.failing, GamesStatus::TimeoutError}};
    Cloud(each.type, each.isNoitc);
    EXPECT_EQ(Notice(), each.notice);
    EXPECT_FALSE(Loading::Instance->IsShown());
    EXPECT_EQ(*ReadFile(CloudFile()), stored);
    EXPECT_EQ(GameData::LoadData()->gameAsset.MyGold, 5);
    CloseNotice();
  }
}

TEST_F(GamesServiceTest, ACloudCopyThatIsNoWholeSaveIsNotTakenUp) {
  Launch();
  SignIn();
  MakeProgress(4321, 2);
  Cloud(Type::Save);
  CloseNotice();
  const std::string good = *ReadFile(CloudFile());
  MakeProgress(5, 0);

  // An empty save, text that is not JSON, JSON without the game data, and gold of the wrong type.
  // Each must be refused as a whole, with the same notice as a failed read.
  for (const std::string& payload :
       {std::string(), std::string("not json"), std::string(R"({"stageSaveDatas": []})"),
        std::string(R"({"gameData": {"gameAsset": {"MyGold": "lots"}}})")}) {
    SCOPED_TRACE(payload);
    Games().failures.clear();
    Manager().OpenSavedGame("qx_sd", Type::Save, false, true, LoadingType::Circle);
    Step();
    // Commits the payload straight to the service, past the manager, which would write only a
    // proper save.
    Games().CommitSavedGame("qx_sd", payload, {}, nullptr);
    Step();
    // The good copy must be gone from the file, or the load below would not be testing the
    // payload.
    ASSERT_NE(*ReadFile(CloudFile()), good);

    Cloud(Type::Load);
    EXPECT_EQ(Notice(), LocalText(kNotLoadedText) + "1022");
    EXPECT_EQ(Save().gameAsset.MyGold, 5);
    EXPECT_EQ(GameData::LoadData()->gameAsset.MyGold, 5);
    CloseNotice();
  }
}

TEST_F(GamesServiceTest, ASaveFromTheShopEndsWithoutANotice) {
  // A bare window is enough here, since only the fact that the shop is open matters.
  resources.AddFile("ui/shop_window.json", R"({"NormalWindow": {}})");
  Launch();
  SignIn();
  Windows().Open(WindowIds::shop_window);
  Cloud(Type::Save);
  // The file shows that the save did happen, so the absent notice is not due to a save that never
  // ran.
  EXPECT_TRUE(std::filesystem::exists(CloudFile()));
  EXPECT_EQ(Notice(), "");
  EXPECT_FALSE(Loading::Instance->IsShown());
}

TEST_F(GamesServiceTest, ALoadWhileSignedOutSignsInFirstAndGoesOnOnlyAfterASuccess) {
  Launch();
  Games().failures = {{GamesOperation::SignIn, GamesStatus::Canceled}};
  Cloud(Type::Load);
  EXPECT_FALSE(Games().IsSignedIn());
  EXPECT_EQ(Notice(), "");
  // The waiting load has to be dropped when the sign-in fails, or a later sign-in would carry it
  // out unasked.
  EXPECT_EQ(Manager().m_SaveGameChk, Type::None);

  Games().failures.clear();
  // The same call now signs in and then goes on with the load by itself.
  Cloud(Type::Load);
  EXPECT_TRUE(Games().IsSignedIn());
  EXPECT_TRUE(Manager().bLogin);
  // Nothing was ever saved, so the saved game is empty.
  EXPECT_EQ(Notice(), LocalText(kNotLoadedText) + "1022");
}

TEST_F(GamesServiceTest, TheOverlayStaysWhileTheServiceStalls) {
  Launch();
  SignIn();
  Games().isStalled = true;
  Cloud(Type::Save);
  StepSeconds(5);
  // After six stalled seconds in all, the overlay is still up; the save then finishes by itself
  // once the service answers.
  EXPECT_TRUE(Loading::Instance->IsShown());
  Games().isStalled = false;
  StepSeconds(1);
  EXPECT_FALSE(Loading::Instance->IsShown());
  EXPECT_EQ(Notice(), LocalText(kSavedText));
}

TEST_F(GamesServiceTest, AScreenAskedForWhileSignedOutOpensAfterTheSignIn) {
  Launch();
  Manager().IsAchivementOpen = true;
  Manager().LoginGPGS();
  // Login has returned but the sign-in has not ended, so no screen may open yet.
  EXPECT_TRUE(Games().shownScreens.empty());
  StepSeconds(1);
  EXPECT_THAT(Games().shownScreens, testing::ElementsAre(LocalGames::Screen::Achievements));
  // Cleared once used, so the next sign-in does not open the screen again.
  EXPECT_FALSE(Manager().IsAchivementOpen);

  Manager().IsLeadBoardOpen = true;
  Manager().LoginGPGS();
  StepSeconds(1);
  EXPECT_EQ(Games().shownScreens.size(), 1u) << "a player who is signed in is not signed in again";
}

TEST_F(GamesServiceTest, StartUpTakesOnlyTheAdFreeOptionFromTheCloud) {
  for (const bool cloudIsAdFree : {false, true}) {
    SCOPED_TRACE(cloudIsAdFree);
    Launch();
    SignIn();
    // Set before MakeProgress, which stores the save, so that the cloud copy carries the option.
    // Below, the local option is turned off and the gold set to 5, to tell the two copies apart.
    Save().gameOption.AdsFree = cloudIsAdFree;
    MakeProgress(4321, 2);
    Cloud(Type::Save);
    Save().gameOption.AdsFree = false;
    MakeProgress(5, 0);

    // This second launch is the start-up under test: it takes over the option but must leave the
    // local gold at 5.
    Launch();
    StepSeconds(1);
    EXPECT_EQ(Save().gameOption.AdsFree, cloudIsAdFree);
    EXPECT_EQ(Save().gameAsset.MyGold, 5);
  }
}

TEST_F(GamesServiceTest, StartUpReachesTheMapWhateverTheServiceDoes) {
  Launch();
  SignIn();
  MakeProgress(5, 0);
  // Puts a saved game in the cloud first, so that the start-up has something to open and read when
  // these operations fail.
  Cloud(Type::Save);
  for (const GamesOperation failing : {Open, Read}) {
    Games().failures = {{failing, GamesStatus::InternalError}};
    Launch();
    EXPECT_TRUE(GameManager::EqualCurrentGameState(GAMESTATE::WorldMap));
  }
  Games().failures.clear();
  // A stalled service gives no answer at all, not even an error, so the start-up has to go on
  // without one.
  Games().isStalled = true;
  Launch();
  EXPECT_TRUE(GameManager::EqualCurrentGameState(GAMESTATE::WorldMap));
}

}  // namespace
