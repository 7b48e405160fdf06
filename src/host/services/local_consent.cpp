/*
 * Runs the consent dialogue, with answers queued for Tick to deliver. RequestInfoUpdate settles
 * whether consent is required. Showing a form parks the caller's answer in m_formAnswer, which
 * also marks the form as open until Choose writes the result to the store and releases it.
 */
#include "host/services/local_consent.h"

#include <utility>

#include "engine/io/fields.h"
#include "engine/io/preference_store.h"

namespace {

constexpr int kPurposeCount = 10;
// The advertising service's own number on the vendor list.
constexpr int kAdVendor = 755;
constexpr const char* kAnsweredKey = "IABTCF_TCString";

std::string Bits(int count, char each) {
  return std::string(count, each);
}

}  // namespace

void LocalConsent::Settings::Describe(Fields& field) {
  field("formAvailable", formAvailable);
}

void LocalConsent::Tick() {
  auto due = std::exchange(m_later, {});
  for (auto& call : due) call();
}

void LocalConsent::RequestInfoUpdate(const ConsentRequest& request, Answer answer) {
  if (stalls) return;
  Later([this, request, answer = std::move(answer)] {
    // An error leaves both the stored answer and the earlier requirement as they were.
    if (!infoError.empty()) return answer(infoError);
    if (request.resetsStoredConsent) Forget();
    m_isRequired = isFormAvailable || request.isInEeaForDebug;
    answer("");
  });
}

void LocalConsent::LoadAndShowConsentFormIfRequired(Answer answer) {
  if (stalls) return;
  Later([this, answer = std::move(answer)]() mutable {
    // Judged when the call runs, so an info update queued just before it already counts.
    if (m_isRequired && !HasAnswered()) return ShowForm(formError, std::move(answer));
    answer(formError);
  });
}

void LocalConsent::ShowPrivacyOptionsForm(Answer answer) {
  if (stalls) return;
  Later(
      [this, answer = std::move(answer)]() mutable { ShowForm(privacyError, std::move(answer)); });
}

void LocalConsent::ShowForm(const std::string& error, Answer answer) {
  if (!error.empty()) return answer(error);
  m_formAnswer = std::move(answer);
}

bool LocalConsent::CanRequestAds() const {
  // A refusal counts as an answer too: this asks whether the question is settled, not how.
  return !m_isRequired || HasAnswered();
}

void LocalConsent::Choose(bool consents) {
  if (!m_formAnswer || !store) return;
  const char bit = consents ? '1' : '0';
  // Vendor n is the nth character, so a string of 755 characters ends with the one for kAdVendor.
  std::string vendors = Bits(kAdVendor, '0');
  vendors.back() = bit;
  store->Set("IABTCF_CmpSdkID", "0");
  store->Set("IABTCF_CmpSdkVersion", "1");
  store->Set("IABTCF_PolicyVersion", "4");
  store->Set("IABTCF_gdprApplies", "1");
  store->Set("IABTCF_PublisherCC", "AA");
  store->Set("IABTCF_PurposeConsents", Bits(kPurposeCount, bit));
  store->Set("IABTCF_PurposeLegitimateInterests", Bits(kPurposeCount, '0'));
  store->Set("IABTCF_VendorConsents", vendors);
  store->Set("IABTCF_VendorLegitimateInterests", Bits(kAdVendor, '0'));
  store->Set("IABTCF_AddtlConsent", "");
  // HasAnswered looks only for some text under this key, so a refusal must be written as well, and
  // not as an empty string.
  store->Set(kAnsweredKey, consents ? "local.consent" : "local.refusal");
  // The exchange closes the form at once, while the caller hears of it on the next tick.
  Later([answer = std::exchange(m_formAnswer, {})] { answer(""); });
}

bool LocalConsent::HasAnswered() const {
  const auto answered = store ? store->Get(kAnsweredKey) : std::nullopt;
  return answered && !answered->empty();
}

void LocalConsent::Forget() {
  if (store) store->Delete(kAnsweredKey);
}
