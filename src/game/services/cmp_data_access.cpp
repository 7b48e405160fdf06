/*
 * Works on the consent strings in the host's preferences, where each character answers for one
 * purpose or vendor and '0' means no. CheckConsents needs both the first purpose and the
 * advertising vendor, and gives false as soon as either is missing or refused.
 */
#include "game/services/cmp_data_access.h"

#include <fmt/core.h>

#include "engine/base/log.h"
#include "engine/engine.h"
#include "engine/host.h"
#include "engine/io/preference_store.h"

namespace {

// Of "IABTCF_VendorConsents": the advertising service's own vendor, number 755.
constexpr size_t kAdVendorIndex = 754;

PreferenceStore& Store() {
  return TheEngine().GetHost().Preferences();
}

std::string Text(const std::string& key) {
  return Store().Get(key).value_or("");
}

}  // namespace

void CMPDataAccess::RemoveAll() {
  Log::Info("CMPDataAccess RemoveAll");
  // '0' here says that the GDPR does not apply to this player.
  Store().Set("IABTCF_gdprApplies", "0");
  for (const char* key :
       {"IABTCF_PurposeConsents", "IABTCF_PurposeLegitimateInterests", "IABTCF_VendorConsents",
        "IABTCF_VendorLegitimateInterests", "IABTCF_AddtlConsent"}) {
    Store().Set(key, "");
  }
}

bool CMPDataAccess::CheckConsents() {
  Log::Info("CMPDataAccess CheckConsents");
  const std::string purposes = Text("IABTCF_PurposeConsents");
  // Also guards the read of purposes[0] below.
  if (purposes.empty()) return false;
  Log::Info(fmt::format("KV-CheckConsents PurposeConsents: {}", purposes[0]));
  if (purposes[0] == '0') return false;

  const std::string vendors = Text("IABTCF_VendorConsents");
  // Vendor numbers start at 1 and string positions at 0, so vendor 755 is at index 754 and the
  // string needs at least 755 characters. A shorter one counts as refusal.
  if (vendors.size() <= kAdVendorIndex) return false;
  Log::Info(fmt::format("KV-CheckConsents VendorConsents: {}", vendors[kAdVendorIndex]));
  return vendors[kAdVendorIndex] != '0';
}

void CMPDataAccess::logString() {
  Log::Info("CMPDataAccess logString");
  for (const char* key :
       {"IABTCF_CmpSdkID", "IABTCF_CmpSdkVersion", "IABTCF_PolicyVersion", "IABTCF_gdprApplies"}) {
    // These keys hold numbers, so a missing one is logged as 0.
    Log::Info(fmt::format("{} {}", key, Text(key).empty() ? "0" : Text(key)));
  }
  for (const char* key : {"IABTCF_PublisherCC", "IABTCF_TCString", "IABTCF_PurposeConsents",
                          "IABTCF_VendorConsents", "IABTCF_AddtlConsent"}) {
    Log::Info(fmt::format("{} {}", key, Text(key)));
  }
}
