// The player's consent to personalised advertising, asked through the advertising service's own
// forms. The answers are kept in the host's preferences under the standard "IABTCF_" names. Every
// answer comes on a later tick, on the main loop; an empty error means success.
#pragma once

#include <functional>
#include <string>
#include <vector>

struct ConsentRequest {
  bool isUnderAgeOfConsent = false;
  std::vector<std::string> testDeviceIds;
  // Forgets the stored answer, so that the form is shown again.
  bool resetsStoredConsent = false;
  // Behaves as it would in the European Economic Area.
  bool isInEeaForDebug = false;
};

class ConsentService {
 public:
  using Answer = std::function<void(const std::string& error)>;

  virtual ~ConsentService() = default;

  virtual void RequestInfoUpdate(const ConsentRequest& request, Answer answer) = 0;
  // Known once the information has been updated.
  virtual bool IsConsentFormAvailable() const = 0;
  // Shows the form only when the player has not answered it yet.
  virtual void LoadAndShowConsentFormIfRequired(Answer answer) = 0;
  virtual void ShowPrivacyOptionsForm(Answer answer) = 0;
  // Consent was obtained, or is not needed here.
  virtual bool CanRequestAds() const = 0;

  // For a service that draws nothing itself: whether its form is up, and the player's answer on
  // it. One that draws its own has none.
  virtual bool IsFormShowing() const { return false; }
  virtual void Choose(bool /*consents*/) {}
};
