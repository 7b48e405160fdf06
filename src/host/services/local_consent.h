// Consent for a machine that collects nothing: by default no form is needed. Where one is (a
// setting, or a request made as if in the European Economic Area) it is a real form with two
// answers, consent or not, written under the "IABTCF_" names of the host's preferences.
// Answers come a tick after the request.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/services/consent.h"

class Fields;
class PreferenceStore;

class LocalConsent : public ConsentService {
 public:
  void Tick();

  void RequestInfoUpdate(const ConsentRequest& request, Answer answer) override;
  bool IsConsentFormAvailable() const override { return m_isRequired; }
  void LoadAndShowConsentFormIfRequired(Answer answer) override;
  void ShowPrivacyOptionsForm(Answer answer) override;
  bool CanRequestAds() const override;

  bool IsFormShowing() const override { return static_cast<bool>(m_formAnswer); }
  void Choose(bool consents) override;

  // Where the answers are kept.
  PreferenceStore* store = nullptr;
  // A setting: whether this player must be asked.
  bool isFormAvailable = false;
  // The scripts of a machine whose service misbehaves. An empty text is no error.
  std::string infoError;
  std::string formError;
  std::string privacyError;
  bool stalls = false;

  // The section "consent" of the settings.
  struct Settings {
    void Describe(Fields& field);

    bool formAvailable = false;
  };

 private:
  void Later(std::function<void()> call) { m_later.push_back(std::move(call)); }
  bool HasAnswered() const;
  void ShowForm(const std::string& error, Answer answer);
  void Forget();

  std::vector<std::function<void()>> m_later;
  Answer m_formAnswer;
  bool m_isRequired = false;
};
