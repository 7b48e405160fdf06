// Checks all the packed content with the game's own loaders, and lists what is wrong. Every stage
// must load and pass the stage check, and the stages together must pass the campaign's checks
// (campaign_lint.h). Every scene and template must build, which proves that the
// sprites, clips, objects and handlers that it names exist. Every text number that a template or
// tutorial page asks for must have a text in every language. Every label on every screen and
// window must have its glyphs and fit, in the language that it is shown in, and so must every text
// that a label shared by many texts may show: the tutorial's talk box and the notice. The sound
// must pass the checks of sound_lint.h.
#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "game/data/language.h"
#include "playtest/sound_lint.h"

class HeadlessGame;
class Resources;
class Text;
struct Shot;

class ContentLint {
 public:
  struct Fault {
    std::string what;
    // The file or the screen.
    std::string where;
  };

  // The content's texts are all English until they are translated, so a missing translation is a
  // fault only when it is asked for. Either way it is counted.
  ContentLint(Resources& content, bool translationsRequired);

  // The stages, the templates, the texts and the sounds, with the game running for their loaders.
  void CheckFiles();
  // Brings the game to each shot in turn, and looks at every label that shows.
  void CheckLabels(const std::vector<Shot>& shots, Language language);

  const std::vector<Fault>& Faults() const { return m_faults; }
  int stages = 0;
  int templates = 0;
  int texts = 0;
  int labels = 0;
  // By language code, the texts asked for that are still English there.
  std::map<std::string, int> untranslated;
  // Of each tune, by name.
  std::map<std::string, LoopSeam> seams;
  SoundLint::Likeness closestClips;

 private:
  void AddFault(std::string what, std::string where);
  void CheckStages();
  void CheckTemplates();
  // Of the numbers that the templates ask for.
  void CheckTexts();
  void CheckTemplate(const std::string& name);
  void CheckSounds();
  void CheckShownLabels(HeadlessGame& game, const std::string& shot);
  // Sets each of the texts in the label at the end of that path.
  void CheckSharedLabel(HeadlessGame& game, const std::string& shot, std::string_view path,
                        const std::set<int>& texts);
  void CheckLabel(const Text& label, const std::string& shot);

  Resources& m_content;
  bool m_translationsRequired;
  std::vector<std::string> m_packedFiles;
  // Templates that others extend, and so are checked only within those.
  std::set<std::string> m_parts;
  // The first file that asks for each.
  std::map<int, std::string> m_askedTexts;
  std::map<std::string, std::string> m_askedClips;
  // The highest combo sound of any stage.
  int m_maxCombo = 0;
  // Those that the talk box of the tutorial shows.
  std::set<int> m_tutorialTexts;
  std::vector<Fault> m_faults;
};
