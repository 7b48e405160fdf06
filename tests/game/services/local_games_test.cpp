/*
 * Runs sign-in, progress, scores, saved games and the service's own screens inside a launched
 * game, with a scratch folder as the store. Requests are answered on a later step, so Answer asks,
 * steps once and hands back the status. Configuring the service again over the same folder plays
 * the part of a restart, and whatever is read after it has to come from the files. Most requests
 * need a sign-in first, and a saved game has to be opened before it is written.
 */
#include "engine/io/files.h"
#include "engine/io/settings.h"
#include "engine/text/text.h"
#include "game/core/game_manager.h"
#include "game/ui/windows/window_manager.h"
#include "support/game_test.h"
#include "support/shell.h"

namespace {

class LocalGamesTest : public GameTest {
 protected:
  LocalGamesTest() { Relaunch(); }

  // As the host does at start-up: whatever the folder holds is taken up again.
  void Relaunch() { Games().Configure(Settings(), m_folder.Path()); }
  GamesSettings Settings() {
    // The leading :: is needed, since inside this class the plain name finds the method and not
    // the engine's type.
    return resources.Shared<::Settings>().Section<GamesSettings>("games");
  }
  LocalGames& Games() { return host.services.games; }

  // What the next answer says, after the tick that brings it.
  GamesStatus Answer(const std::function<void(GamesService::Done)>& ask) {
    // The callback writes into this local by reference, so the answer has to come within the
    // single step below. Empty means not yet answered, which no status value could say.
    std::optional<GamesStatus> answer;
    ask([&](GamesStatus status) { answer = status; });
    EXPECT_FALSE(answer) << "the service answered at once";
    Step();
    // With no answer after the step this gives Canceled, so a test that expects another status
    // fails instead of reading an empty optional.
    return answer.value_or(GamesStatus::Canceled);
  }

  ScratchFolder m_folder;
};

TEST_F(LocalGamesTest, TheProfileOutlivesTheGame) {
  Launch();
  EXPECT_EQ(Answer([&](auto done) { Games().SignIn(done); }), GamesStatus::Success);
  Answer([&](auto done) { Games().ReportProgress("ach_combo_01", 100, done); });
  Answer([&](auto done) { Games().ReportScore("board_best_stage", 12, done); });

  // Moving off the scratch folder signs the player out, which shows that the profile found after
  // Relaunch was read back and not merely left in memory.
  Games().Configure(Settings(), "");
  EXPECT_FALSE(Games().IsSignedIn());
  Relaunch();
  EXPECT_TRUE(Games().IsSignedIn());
  EXPECT_EQ(Games().Profile().progress.at("ach_combo_01"), 100);
  EXPECT_EQ(Games().Profile().bestScores.at("board_best_stage"), 12);
}

TEST_F(LocalGamesTest, RefusesWhatItDoesNotKnowAndWhoIsSignedOut) {
  Launch();
  const auto progress = [&](const std::string& id) {
    return Answer([&](auto done) { Games().ReportProgress(id, 100, done); });
  };
  // The id is a known one, so being signed out is the only ground for this refusal.
  EXPECT_EQ(progress("ach_combo_01"), GamesStatus::AuthenticationError);
  Answer([&](auto done) { Games().SignIn(done); });
  EXPECT_EQ(progress("ach_combo_99"), GamesStatus::BadInputError);
  // The name would climb out of the folder if it were used as a path.
  EXPECT_EQ(Answer([&](auto done) { Games().OpenSavedGame("../qx_sd", done); }),
            GamesStatus::BadInputError);
  EXPECT_EQ(Answer([&](auto done) { Games().CommitSavedGame("qx_sd", "x", {}, done); }),
            GamesStatus::BadInputError)
      << "a saved game is written only once it is open";
}

TEST_F(LocalGamesTest, ASavedGameKeepsEveryByteInItsFile) {
  Launch();
  Answer([&](auto done) { Games().SignIn(done); });
  Answer([&](auto done) { Games().OpenSavedGame("qx_sd", done); });
  // The length has to be given: built from the literal alone, the string would end at its leading
  // zero byte and hold nothing.
  const std::string bytes("\0\xff{\"x\"\n", 7);
  Answer([&](auto done) { Games().CommitSavedGame("qx_sd", bytes, {}, done); });

  Relaunch();
  // The sign-in came back with the profile, but the saved game is opened afresh before it is read.
  Answer([&](auto done) { Games().OpenSavedGame("qx_sd", done); });
  std::string read;
  Games().ReadSavedGame("qx_sd", [&](GamesStatus, std::string given) { read = std::move(given); });
  Step();
  EXPECT_EQ(read, bytes);

  // Well-formed JSON whose data is a number: the read has to report an error and not pass
  // something off as the saved bytes.
  WriteFile(Games().SavedGamePath("qx_sd"), "{\"data\": 12}");
  std::optional<GamesStatus> status;
  Games().ReadSavedGame("qx_sd", [&](GamesStatus given, std::string) { status = given; });
  Step();
  EXPECT_EQ(status, GamesStatus::InternalError);
}

TEST_F(LocalGamesTest, TheAchievementsScreenListsThemAllUntilItIsClosed) {
  Launch();
  Answer([&](auto done) { Games().SignIn(done); });
  Answer([&](auto done) { Games().ReportProgress("ach_combo_01", 100, done); });
  Games().ShowAchievements();
  SceneObject& canvas = At("Canvas");
  // Counted after the request but before the step, because the screen joins the canvas only on the
  // next step.
  const size_t before = canvas.Children().size();
  Step();
  ASSERT_EQ(canvas.Children().size(), before + 1);
  SceneObject& screen = *canvas.Children().back();
  EXPECT_EQ(screen.Find("Sheet/Summary")->GetComponent<Text>()->GetText(), "1 of 41 unlocked");
  EXPECT_EQ(screen.Find("Sheet/List/View/Rows")->Children().size(), 41u);

  finger->Tap(*screen.Find("Sheet/Close"));
  StepSeconds(0.5f);
  EXPECT_EQ(canvas.Children().size(), before);
}

TEST_F(LocalGamesTest, TheBackKeyClosesTheScreenBeforeTheGameHearsIt) {
  Launch();
  GameManager::Instance->SetGameState(GAMESTATE::WorldMap);
  WindowManager::Instance->CloseAll();
  Answer([&](auto done) { Games().SignIn(done); });
  Games().ShowLeaderboards();
  SceneObject& canvas = At("Canvas");
  const size_t before = canvas.Children().size();
  Step();
  ASSERT_EQ(canvas.Children().size(), before + 1);

  // One press must do one thing. The first closes the screen and leaves the quit window shut; the
  // second, with nothing in its way, opens it.
  PressBack();
  StepSeconds(0.5f);
  EXPECT_EQ(canvas.Children().size(), before);
  EXPECT_FALSE(WindowManager::Instance->IsActive(WindowIds::game_quit_window));
  PressBack();
  StepSeconds(0.5f);
  EXPECT_TRUE(WindowManager::Instance->IsActive(WindowIds::game_quit_window));
}

}  // namespace
