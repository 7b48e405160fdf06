// The interface languages. Their order is that of the text table's columns, and their numbers are
// stored with the player's options.
#pragma once

#include <array>
#include <string_view>

// clang-format off
enum class Language {
  KO, EN, JA, ZH_TW, ZH_CN, HI, AR, RU, DE, PL, FR,
  IT, ES, PT, TR, TH, VI, ID, MS, UK, RO, NL,
};
// clang-format on

inline constexpr auto kLanguageCodes = std::to_array<std::string_view>(
    {"ko", "en", "ja", "zh_tw", "zh_cn", "hi", "ar", "ru", "de", "pl", "fr",
     "it", "es", "pt", "tr",    "th",    "vi", "id", "ms", "uk", "ro", "nl"});

constexpr std::string_view LanguageCode(Language language) {
  return kLanguageCodes.at(static_cast<size_t>(language));
}
