// `playtest lint`: checks all the content (lint.h). Each fault is a line, and the last line counts
// what was checked:
//
//   {"fault": "there is no text 912", "where": "ui/shop_window.json"}
//   {"stages": 5, "templates": 125, "texts": 43, "labels": 310, "faults": 1, "untranslated": 903}
//
// `untranslated` counts the texts asked for that a language other than English lacks, and standard
// error gives the count for each language; with `--all-languages` each of them is a fault, and the
// labels are looked at in every language. Without it, they are looked at in that of `--language`.
#pragma once

#include <string>

#include "playtest/command.h"

struct LintCommand {
  ExitStatus Run(const CommonOptions& common) const;

  bool allLanguages = false;
  std::string language = "en";
};
