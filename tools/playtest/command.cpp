/*
 * Gives the commands their default content folder, their printed results and their language codes.
 */
#include "playtest/command.h"

#include <algorithm>
#include <cstdio>

std::string BuiltContentFolder() {
  return DATA_DIR;
}

void PrintResult(const std::string& json) {
  std::puts(json.c_str());
  std::fflush(stdout);
}

Language ParseLanguage(const std::string& code) {
  const auto found = std::ranges::find(kLanguageCodes, code);
  if (found == kLanguageCodes.end()) throw Refusal("there is no language " + code);
  // The position in the list becomes the enum's value, so kLanguageCodes must keep the order of
  // Language.
  return static_cast<Language>(found - kLanguageCodes.begin());
}
