/*
 * Tests how start-up obtains ad consent from a scripted consent service and how the stored answer
 * is judged. A test scripts the form, starts the game, waits for the form, answers it and then
 * sees whether the game leaves the title. Preferences link the parts: the answers are kept there
 * under the IABTCF keys, and CheckConsents reads them back. Rows of a table therefore clear the
 * preferences and the service before each start.
 */
#include <functional>
#include <optional>

#include "engine/io/preference_store.h"
#include "game/core/game_manager.h"
#include "game/services/ad_manager.h"
#include "game/services/cmp_data_access.h"
#include "support/game_test.h"

namespace {

class ConsentTest : public GameTest {
 protected:
  // An absent key reads as "(none)", which keeps it apart from a key that holds empty text.
  std::string Key(const std::string& name) const {
    return host.preferences->Get(name).value_or("(none)");
  }
  LocalConsent& Forms() { return host.services.consent; }
  // Steps the game until it leaves the title or the wait runs out, so calling this moves time on.
  bool HasLeftTheTitle() {
    return TryStepUntil([] {
      return GameManager::EqualCurrentGameState(GAMESTATE::WorldMap) ||
             GameManager::EqualCurrentGameState(GAMESTATE::ThreeMatch);
    });
  }
};

TEST_F(ConsentTest, ConsentNeedsTheFirstPurposeAndTheServicesOwnVendor) {
  Start();
  // Each character stands for one vendor, and the one after these 754 decides. The 754 alone are
  // too short and count as a refusal. The last row shows that nothing else matters: 754 zeros and
  // then a 1 pass, together with a first purpose of 1.
  const std::string vendors754(754, '1');
  const struct {
    std::optional<std::string> purposes, vendors;
    bool isConsented;
  } cases[] = {
      {std::nullopt, vendors754 + "1", false},
      {"", vendors754 + "1", false},
      {"0111", vendors754 + "1", false},
      {"1", std::nullopt, false},
      {"1", vendors754, false},
      {"1", vendors754 + "0", false},
      {"1", vendors754 + "1", true},
      {"10", std::string(754, '0') + "1", true},
  };
  for (const auto& each : cases) {
    // Clears the row before, so that a value left out is truly absent and not left over.
    host.preferences->DeleteAll();
    if (each.purposes) host.preferences->Set("IABTCF_PurposeConsents", *each.purposes);
    if (each.vendors) host.preferences->Set("IABTCF_VendorConsents", *each.vendors);
    EXPECT_EQ(CMPDataAccess::CheckConsents(), each.isConsented)
        << each.purposes.value_or("-") << " / " << each.vendors.value_or("-").size();
  }
}

TEST_F(ConsentTest, EachWayThroughTheFlow) {
  const struct {
    const char* name;
    bool isOnline;
    std::function<void(LocalConsent&)> script;
    // The player's answer on the service's form, when it shows one.
    std::optional<bool> answer;
    const char* gdprApplies;
    bool isConsented;
  } cases[] = {
      {"offline", false, [](LocalConsent&) {}, std::nullopt, "(kept)", false},
      {"no form is needed", true, [](LocalConsent&) {}, std::nullopt, "0", false},
      {"the information fails", true,
       [](LocalConsent& forms) {
         // The form is on offer in both failing rows, so it is the error, and not the lack of a
         // form, that ends the flow.
         forms.isFormAvailable = true;
         forms.infoError = "timeout";
       },
       std::nullopt, "0", false},
      {"the form fails", true,
       [](LocalConsent& forms) {
         forms.isFormAvailable = true;
         forms.formError = "no form";
       },
       std::nullopt, "0", false},
      {"the player consents", true, [](LocalConsent& forms) { forms.isFormAvailable = true; }, true,
       "1", true},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.name);
    host.preferences->DeleteAll();
    // A marker that shows whether the start-up wrote the key: offline leaves it alone, the online
    // rows without consent write 0, and a consent writes 1.
    host.preferences->Set("IABTCF_gdprApplies", "(kept)");
    host.isNetworkReachable = each.isOnline;
    Forms() = LocalConsent();
    each.script(Forms());
    Start();
    if (each.answer) {
      ASSERT_TRUE(TryStepUntil([&] { return Forms().IsFormShowing(); }));
      Forms().Choose(*each.answer);
    }
    // The game must go on even in the rows that end without consent; only an outright refusal
    // holds it, as a later test shows.
    EXPECT_TRUE(HasLeftTheTitle());
    EXPECT_EQ(Key("IABTCF_gdprApplies"), each.gdprApplies);
    EXPECT_EQ(CMPDataAccess::CheckConsents(), each.isConsented);
    Quit();
  }
}

TEST_F(ConsentTest, ThePlayerAnswersOnTheDrawnForm) {
  host.isNetworkReachable = true;
  Forms().isFormAvailable = true;
  Start();
  ASSERT_TRUE(TryStepUntil([&] { return Forms().IsFormShowing(); }));
  // Gives the drawn form a frame to follow the service before its button is tapped.
  Step();
  finger->Tap(At("Canvas/ConsentForm/Form/Panel/Agree"));
  EXPECT_TRUE(HasLeftTheTitle());
  EXPECT_TRUE(CMPDataAccess::CheckConsents());
  EXPECT_FALSE(At("Canvas/ConsentForm/Form").IsActive());
}

TEST_F(ConsentTest, ARefusalKeepsTheStartUpWaitingUntilThePrivacyFormGetsConsent) {
  host.isNetworkReachable = true;
  Forms().isFormAvailable = true;
  Start();
  ASSERT_TRUE(TryStepUntil([&] { return Forms().IsFormShowing(); }));
  Forms().Choose(false);
  // A refusal leaves the game on the title with the ads not started, however long it waits here.
  StepSeconds(3);
  EXPECT_TRUE(GameManager::EqualCurrentGameState(GAMESTATE::Main));
  EXPECT_FALSE(AdManager::Instance->IsInit());

  AdMob_Manager& driver = AdManager::Instance->adMob;
  // Opens the privacy form, the way to change a refusal. A second refusal must leave the start-up
  // waiting just as before.
  driver.ConsentFormShow();
  ASSERT_TRUE(TryStepUntil([&] { return Forms().IsFormShowing(); }));
  Forms().Choose(false);
  StepSeconds(1);
  EXPECT_TRUE(GameManager::EqualCurrentGameState(GAMESTATE::Main)) << "refused again";

  driver.ConsentFormShow();
  ASSERT_TRUE(TryStepUntil([&] { return Forms().IsFormShowing(); }));
  Forms().Choose(true);
  EXPECT_TRUE(HasLeftTheTitle());
  // The ads may start some frames after the title is left, so this waits instead of looking once.
  EXPECT_TRUE(TryStepUntil([] { return AdManager::Instance->IsInit(); }));
}

TEST_F(ConsentTest, AFailingPrivacyFormResetsTheAnswersAndLetsTheStartUpGoOn) {
  host.isNetworkReachable = true;
  Forms().isFormAvailable = true;
  Start();
  ASSERT_TRUE(TryStepUntil([&] { return Forms().IsFormShowing(); }));
  Forms().Choose(false);
  StepSeconds(1);
  // Set only after the first form was answered, so that just the privacy form fails.
  Forms().privacyError = "closed";
  AdManager::Instance->adMob.ConsentFormShow();
  EXPECT_TRUE(HasLeftTheTitle());
  EXPECT_EQ(Key("IABTCF_gdprApplies"), "0");
  // The reset stores empty text over the refusal; a deleted key would read "(none)".
  EXPECT_EQ(Key("IABTCF_VendorConsents"), "");
}

TEST_F(ConsentTest, AnAnsweredFormIsNotShownAgainUnlessTheStoredAnswerIsReset) {
  host.isNetworkReachable = true;
  Forms().isFormAvailable = true;
  Start();
  ASSERT_TRUE(TryStepUntil([&] { return Forms().IsFormShowing(); }));
  Forms().Choose(true);
  ASSERT_TRUE(HasLeftTheTitle());

  // Nobody answers this time, so leaving the title proves that the stored consent was enough and
  // no form held the start-up.
  Start();
  EXPECT_TRUE(HasLeftTheTitle());

  bool isUpdated = false;
  ConsentRequest inTestMode;
  inTestMode.resetsStoredConsent = true;
  inTestMode.isInEeaForDebug = true;
  // Asks the service directly, without the game. The reset takes back the earlier consent, so ads
  // may no longer be requested.
  Forms().RequestInfoUpdate(inTestMode, [&](const std::string&) { isUpdated = true; });
  Step();
  ASSERT_TRUE(isUpdated);
  EXPECT_FALSE(Forms().CanRequestAds());
}

}  // namespace
