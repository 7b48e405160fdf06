/*
 * Runs one ContentLint over the files and then over the labels of each wanted language, and
 * reports only when both are done. The faults and the closing tally go to standard output as JSON,
 * while the counts by language, the loop seams and the closest clips go to standard error as plain
 * text.
 */
#include "playtest/lint_command.h"

#include <fmt/core.h>

#include "engine/io/fields.h"
#include "engine/io/resources.h"
#include "playtest/lint.h"
#include "playtest/shots.h"

namespace {

struct FaultLine {
  void Describe(Fields& field) {
    field("fault", fault.what);
    field("where", fault.where);
  }

  ContentLint::Fault fault;
};

struct TallyLine {
  void Describe(Fields& field) {
    field("stages", stages);
    field("templates", templates);
    field("texts", texts);
    field("labels", labels);
    field("faults", faults);
    field("untranslated", untranslated);
  }

  int stages;
  int templates;
  int texts;
  int labels;
  int faults;
  int untranslated;
};

}  // namespace

ExitStatus LintCommand::Run(const CommonOptions& common) const {
  Resources content(common.contentFolder);
  const Language shownLanguage = ParseLanguage(language);
  ContentLint lint(content, allLanguages);
  // Must come before CheckLabels, which fills the tutorial's talk box with the texts collected
  // here.
  lint.CheckFiles();
  const std::vector<Shot> shots = ScreensAndWindows();
  for (size_t index = 0; index < kLanguageCodes.size(); ++index) {
    const auto each = static_cast<Language>(index);
    if (allLanguages || each == shownLanguage) lint.CheckLabels(shots, each);
  }

  for (const ContentLint::Fault& fault : lint.Faults()) PrintResult(ToJson(FaultLine{fault}));
  // Counted once for each language: a text that three languages lack adds 3.
  int untranslated = 0;
  for (const auto& [code, count] : lint.untranslated) {
    fmt::print(stderr, "{}: {} texts are still in English\n", code, count);
    untranslated += count;
  }
  for (const auto& [tune, seam] : lint.seams) {
    fmt::print(stderr,
               "{} loops with a step of {:.4f} at its seam, against {:.4f} typically; {:.1f} dB "
               "there, and {:.1f} dB overall\n",
               tune, seam.jump, seam.typicalStep, seam.seamLevel, seam.level);
  }
  const SoundLint::Likeness& closest = lint.closestClips;
  fmt::print(stderr, "the clips most alike are \"{}\" and \"{}\", {:.1f} dB apart\n", closest.first,
             closest.second, closest.difference);
  const int faults = static_cast<int>(lint.Faults().size());
  PrintResult(ToJson(
      TallyLine{lint.stages, lint.templates, lint.texts, lint.labels, faults, untranslated}));
  // Missing translations change the status only under `allLanguages`, when they are faults too.
  return faults > 0 ? ExitStatus::Fault : ExitStatus::Sound;
}
