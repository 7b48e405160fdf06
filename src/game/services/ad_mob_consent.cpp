// The consent flow, once per launch: the service's form when it has one for this player, and the
// game's own window while the answer is not enough for advertising.

#include "engine/base/log.h"
#include "engine/engine.h"
#include "engine/host.h"
#include "engine/services/consent.h"
#include "game/core/game_manager.h"
#include "game/services/ad_mob_manager.h"
#include "game/services/cmp_data_access.h"
#include "game/services/firebase_manager.h"
#include "game/ui/windows/consent_window.h"
#include "game/ui/windows/window_manager.h"

namespace {

ConsentService& Forms() {
  return TheEngine().GetHost().GetServices().consent;
}

}  // namespace

// The steps hand on to one another by callback: the info update, then the service's form, then the
// game's own window if the answer falls short. Once the request is sent, EndConsent is the one
// place that runs the caller's callback. Offline, the callback runs at once and the stored consent
// is left as it is.
void AdMob_Manager::Consent(const Action& ConsentEndCall) {
  if (!TheEngine().GetHost().IsNetworkReachable()) {
    if (ConsentEndCall) ConsentEndCall();
    return;
  }
  ConsentRequest request;
  request.isUnderAgeOfConsent = false;
  // Under AdTest the stored consent is reset and the device is treated as being in the EEA, so the
  // form can be tried from any region.
  if (GameManager::AdTest()) {
    request.testDeviceIds = {TestDeviceId()};
    request.resetsStoredConsent = true;
    request.isInEeaForDebug = true;
  }
  // Stored before the request goes out, so it is in place when the answer comes.
  m_ConsentEndCall = ConsentEndCall;
  Forms().RequestInfoUpdate(request, Guard(&AdMob_Manager::OnConsentInfoUpdated));
}

void AdMob_Manager::OnConsentInfoUpdated(const std::string& error) {
  if (!error.empty()) {
    Log::Info("AdMob-LoadAndShowConsentFormIfRequired Err1");
    // A failure also ends the flow: the consent data is removed and the caller carries on rather
    // than being held up.
    CMPDataAccess::RemoveAll();
    return EndConsent();
  }
  const bool isAvailable = Forms().IsConsentFormAvailable();
  Log::Info(std::string("AdMob-IsConsentFormAvailable: ") + (isAvailable ? "True" : "False"));
  if (!isAvailable) {
    CMPDataAccess::RemoveAll();
    return EndConsent();
  }
  Forms().LoadAndShowConsentFormIfRequired(Guard(&AdMob_Manager::OnConsentForm));
}

void AdMob_Manager::OnConsentForm(const std::string& error) {
  if (!error.empty()) {
    Log::Info("AdMob-LoadAndShowConsentFormIfRequired Err2");
    CMPDataAccess::RemoveAll();
    return EndConsent();
  }
  // Both tests have to pass, the service's permission to request ads and the check of the stored
  // consents; failing either one leads to the game's window.
  if (Forms().CanRequestAds()) {
    Log::Info("AdMob-CanRequestAds");
    if (CMPDataAccess::CheckConsents()) return EndConsent();
  }
  ShowConsentWindow();
}

void AdMob_Manager::ShowConsentWindow() {
  if (m_owner) m_owner->StartRoutine(Co_ShowConsentWindow());
}

Routine AdMob_Manager::Co_ShowConsentWindow() {
  co_await NextFrame();
  co_await NextFrame();
  auto* window = WindowManager::Instance->Open<ConsentWindow>(WindowIds::consent_window, true);
  if (window) window->consentFormShow = Guard(&AdMob_Manager::ConsentFormShow);
}

void AdMob_Manager::ConsentFormShow() {
  if (FirebaseManager::Instance) FirebaseManager::Instance->LogEvent_Consent_UI_Request();
  Forms().ShowPrivacyOptionsForm(Guard(&AdMob_Manager::OnPrivacyOptions));
}

void AdMob_Manager::OnPrivacyOptions(const std::string& error) {
  if (!error.empty()) {
    Log::Info("AdMob-ShowPrivacyOptionsForm Err1");
    CMPDataAccess::RemoveAll();
    WindowManager::Instance->Close(WindowIds::consent_window);
    return EndConsent();
  }
  // An answer that is not enough leaves the window open and the end callback pending, so the
  // player can open the form from it again.
  if (!Forms().CanRequestAds()) return;
  Log::Info("AdMob-ConsentWindow CanRequestAds");
  if (!CMPDataAccess::CheckConsents()) return;
  if (FirebaseManager::Instance) FirebaseManager::Instance->LogEvent_Consent_UI_Yes();
  WindowManager::Instance->Close(WindowIds::consent_window);
  EndConsent();
}

void AdMob_Manager::EndConsent() {
  // The member is emptied before the callback runs, so a second end does nothing, and a new
  // consent flow started from the callback keeps its own action.
  if (Action end = std::exchange(m_ConsentEndCall, {})) end();
}
