// The version check at start-up and the review prompt, against a store scripted to misbehave.
#include "engine/io/files.h"
#include "game/core/game_manager.h"
#include "game/services/app_review_manager.h"
#include "support/game_test.h"
#include "support/shell.h"

namespace {

using Answer = LocalStore::Answer;

class AppStoreTest : public GameTest {
 protected:
  // The folder is set before any game starts, so the start-up finds the update file that a test
  // puts there.
  AppStoreTest() {
    host.services.SetDataFolder(folder.Path());
    host.isNetworkReachable = true;
  }

  void OfferUpdate() {
    WriteFile(folder.Path() + "/" + LocalServices::kUpdateFileName, R"({"version": "9.9.9"})");
  }

  // The title can lead to the map or straight into a match, so either state counts as having left
  // it.
  static bool HasLeftTheTitle() {
    return GameManager::EqualCurrentGameState(GAMESTATE::WorldMap) ||
           GameManager::EqualCurrentGameState(GAMESTATE::ThreeMatch);
  }

  LocalStore& Store() { return host.services.store; }

  ScratchFolder folder;
};

TEST_F(AppStoreTest, StartUpGoesOnWhicheverWayTheStoreFails) {
  // The outcome matters only once an update has begun. The last three rows use Installing, which
  // would hold the start-up if it got that far, so reaching the game shows that these rows never
  // wait for an update.
  const struct {
    const char* name;
    bool isNetworkReachable;
    Answer answer;
    UpdateStatus outcome;
  } cases[] = {
      {"installed", true, Answer::Normally, UpdateStatus::Done},
      {"failed", true, Answer::Normally, UpdateStatus::Failed},
      {"lost track", true, Answer::Normally, UpdateStatus::Undetermined},
      {"cannot tell", true, Answer::Fails, UpdateStatus::Installing},
      {"never answers", true, Answer::Stalls, UpdateStatus::Installing},
      {"no network", false, Answer::Normally, UpdateStatus::Installing},
  };
  OfferUpdate();
  for (const auto& each : cases) {
    SCOPED_TRACE(each.name);
    host.isNetworkReachable = each.isNetworkReachable;
    Store().updateInfoAnswer = each.answer;
    Store().updateOutcome = each.outcome;
    Start();
    EXPECT_TRUE(TryStepUntil(HasLeftTheTitle));
  }
}

TEST_F(AppStoreTest, StartUpWaitsForAStartedUpdateToEnd) {
  constexpr float kLongUpdateSeconds = 60;
  OfferUpdate();
  // With Installing the update stays open until EndUpdate is called, and a full minute must not
  // make the start-up give up on it.
  Store().updateOutcome = UpdateStatus::Installing;
  Start();
  StepSeconds(kLongUpdateSeconds);
  EXPECT_FALSE(HasLeftTheTitle());

  Store().EndUpdate(UpdateStatus::Done);
  EXPECT_TRUE(TryStepUntil(HasLeftTheTitle));
}

TEST_F(AppStoreTest, WithNothingNewerStartUpDoesNotWait) {
  // No update is offered here, so an outcome that would otherwise hold the start-up must have no
  // effect.
  Store().updateOutcome = UpdateStatus::Installing;
  Start();
  EXPECT_TRUE(TryStepUntil(HasLeftTheTitle));
  EXPECT_EQ(Store().GetUpdateInfo().availability, UpdateAvailability::NotAvailable);
}

// The prompt runs on its own object, so that the rate window may close at once.
TEST_F(AppStoreTest, TheReviewPromptIsShownOnceTheStoreGrantsIt) {
  for (const Answer answer : {Answer::Normally, Answer::Fails, Answer::Stalls}) {
    Launch();
    Store().reviewAnswer = answer;
    // The store counts prompts over the whole loop, so each round compares with its own starting
    // value.
    const int shownBefore = Store().reviewPromptsShown;
    AppReviewManager::Instance().RequestReview();
    // The request only asks the store; the prompt must not appear within the call itself.
    EXPECT_EQ(Store().reviewPromptsShown, shownBefore);
    StepSeconds(1);
    EXPECT_EQ(Store().reviewPromptsShown - shownBefore, answer == Answer::Normally ? 1 : 0);
  }
}

}  // namespace
