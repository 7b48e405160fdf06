/*
 * Runs ContentLint over the built content, and over the same content with something spoiled, and
 * compares the faults it reports with those expected. A test first lays its files or texts over
 * the content, then makes the lint, then calls CheckFiles or CheckLabels, and reads the faults and
 * counts last. The lists of faults are matched whole, so an unplanned fault fails a test just as a
 * missing one does. The tests therefore also need the built content to have no fault of its own.
 */
#include "playtest/lint.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "engine/io/packed_text.h"
#include "engine/io/resources.h"
#include "playtest/command.h"
#include "playtest/shots.h"
#include "sketch/words.h"
#include "support/shell.h"

namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::Field;
using testing::HasSubstr;
using testing::IsEmpty;

using Fault = ContentLint::Fault;

// The real content, with files laid over it that the packer would have listed.
class LintTest : public testing::Test {
 protected:
  // The file joins the content at once, but its path waits in m_listed until Lint() adds it to the
  // packed list.
  void AddListedFile(const std::string& path, const std::string& contents) {
    m_content.AddFile(path, contents);
    m_listed += path + '\n';
  }

  // The list holds the packed path, not the name: stage 6 is listed as Data/Stage/6.zip.
  void AddListedStage(int number, const std::string& text) {
    AddPackedText(m_content, "Data/Stage/" + std::to_string(number), text);
    m_listed += PackedTextPath("Data/Stage/" + std::to_string(number)) + '\n';
  }

  // The packed table's line for that number: the number, then a column for each language.
  std::string TextRow(int number) {
    const std::string table = *ReadPackedText(m_content, "Table/Text");
    // The newline before and the bar after make the match exact: 180 finds neither 1800 nor 2180.
    // The number must be in the table, and not on its first line, which has no newline before it.
    const size_t row = table.find('\n' + std::to_string(number) + '|');
    return table.substr(row + 1, table.find('\n', row + 1) - row - 1);
  }

  // Gives the text of that number another English text.
  void ReplaceText(int number, const std::string& text) {
    std::string table = *ReadPackedText(m_content, "Table/Text");
    const std::string start = '\n' + std::to_string(number) + '|';
    const size_t row = table.find(start);
    // A failed ASSERT returns from this helper alone; the calling test goes on with the table as
    // it was.
    ASSERT_NE(row, table.npos);
    const size_t end = table.find('\n', row + 1);
    std::string replaced = std::to_string(number);
    // The same text goes into the column of every language, so the row keeps its shape and the
    // other languages count as still in English.
    for (size_t language = 0; language < kLanguageCodes.size(); ++language) replaced += '|' + text;
    table.replace(row + 1, end - row - 1, replaced);
    AddPackedText(m_content, "Table/Text", table);
  }

  // Call this after the last file is added, and once for a test that adds listed files: m_listed
  // is not cleared, so a second call would append the same paths again.
  ContentLint Lint() {
    if (!m_listed.empty())
      m_content.AddFile("packed-files.txt", *m_content.Read("packed-files.txt") + m_listed);
    return ContentLint(m_content, /*translationsRequired=*/false);
  }

  // A name that no shot has gives an empty list, and so a check of no labels at all.
  static std::vector<Shot> ShotsNamed(std::string_view name) {
    std::vector<Shot> shots = ScreensAndWindows();
    std::erase_if(shots, [name](const Shot& shot) { return shot.name != name; });
    return shots;
  }

  Resources m_content{BuiltContentFolder()};

 private:
  // Paths that each end in a newline, ready to be appended as they are.
  std::string m_listed;
};

// Setting every label in every language takes a minute; under the sanitizers, English alone.
std::vector<Language> LanguagesOfLabels() {
#ifdef __SANITIZE_ADDRESS__
  return {Language::EN};
#else
  std::vector<Language> all;
  for (size_t index = 0; index < kLanguageCodes.size(); ++index) {
    // The cast relies on the values of Language running from 0 in the order of kLanguageCodes, as
    // does the loop over languages in the first test.
    all.push_back(static_cast<Language>(index));
  }
  return all;
#endif
}

// The content that ships is sound on every screen; the texts that a language still gives in
// English are counted for it.
TEST_F(LintTest, FindsNoFaultInTheContentAndCountsTheTextsStillInEnglish) {
  ContentLint shipped = Lint();
  shipped.CheckFiles();
  const std::vector<Shot> shots = ScreensAndWindows();
  for (const Language language : LanguagesOfLabels()) shipped.CheckLabels(shots, language);
  EXPECT_THAT(shipped.Faults(), IsEmpty());
  EXPECT_GE(shipped.stages, 5);
  EXPECT_GT(shipped.labels, shipped.texts);
  EXPECT_FALSE(shipped.untranslated.contains("en"));
  EXPECT_EQ(shipped.seams.size(), 4u);

  // The message windows' button in English everywhere: one more for each language that had
  // translated it.
  constexpr int kOkButton = 1800;
  // Read before ReplaceText overwrites the row, since the old columns tell which languages had a
  // word of their own.
  const std::string row = TextRow(kOkButton);
  ReplaceText(kOkButton, "OK");
  ContentLint lint = Lint();
  lint.CheckFiles();
  // A language with nothing left in English may have no entry, which counts as 0.
  const auto count = [](const ContentLint& of, std::string_view code) {
    const auto found = of.untranslated.find(std::string(code));
    return found == of.untranslated.end() ? 0 : found->second;
  };
  for (size_t index = 0; index < kLanguageCodes.size(); ++index) {
    if (static_cast<Language>(index) == Language::EN) continue;
    // Column 0 is the number itself, so the language at index 0 is in column 1.
    const bool wasTranslated = Split(row, '|').at(index + 1) != "OK";
    // A language that already had "OK" was counted in the shipped content, so its count stays the
    // same; one that had another word goes up by one.
    EXPECT_EQ(count(lint, kLanguageCodes[index]),
              count(shipped, kLanguageCodes[index]) + (wasTranslated ? 1 : 0))
        << kLanguageCodes[index];
  }
}

TEST_F(LintTest, NamesTheFileOfEachThingAskedForThatIsMissing) {
  AddListedFile("Templates/Lint/Sprite.json", R"({"Image": {"sprite": "no_such_sprite"}})");
  AddListedFile("Templates/Lint/Handler.json", R"({"Button": {"onClick": "NoSuchClick"}})");
  AddListedFile("Templates/Lint/Text.json",
                R"({"Text": {}, "TextLocalization": {"TextIndex": 99999}})");
  // A part is checked in what extends it, where its handler is found.
  AddListedFile("Templates/Lint/Part.json", R"({"Button": {"onClick": "KeepPlay"}})");
  AddListedFile("ui/lint_window.json", R"({"extends": "ui/game_quit_window",
      "children": [{"name": "Extra", "extends": "Templates/Lint/Part"}]})");
  AddListedFile("Templates/Lint/Sound.json", R"({"PlayEffectSound": {"m_Clip": "no_such_clip"}})");
  std::string catalog = *m_content.Read("Audio/catalog.json");
  const size_t popup = catalog.find("\"popup\"");
  // Cuts from the key's opening quote through the next comma. The catalog stays valid JSON as long
  // as the entry's value has no comma in it and another entry follows.
  catalog.erase(popup, catalog.find(',', popup) + 1 - popup);
  m_content.AddFile("Audio/catalog.json", catalog);
  AddListedStage(6, R"({"limit_Move": "many"})");
  ContentLint lint = Lint();
  lint.CheckFiles();

  // The message is matched by a part of it, the place in full.
  const auto fault = [](const char* what, const char* where) {
    return AllOf(Field(&Fault::what, HasSubstr(what)), Field(&Fault::where, where));
  };
  // ElementsAre also fixes the order, with the stage first and the game's own clip last. KeepPlay
  // is absent from the list, which shows that neither the part nor the window that extends it is
  // at fault.
  EXPECT_THAT(lint.Faults(),
              ElementsAre(fault("limit_Move", "Data/Stage/6.zip"),
                          fault("no_such_sprite", "Templates/Lint/Sprite.json"),
                          fault("NoSuchClick", "Templates/Lint/Handler.json"),
                          fault("there is no text 99999", "Templates/Lint/Text.json"),
                          fault("there is no clip \"no_such_clip\"", "Templates/Lint/Sound.json"),
                          fault("there is no clip \"popup\"", "the game")));
}

// A stereo recording that sox makes.
std::string Recording(const std::string& soxEffects) {
  // With -n sox reads no input and the synth effect makes the sound; "-t ogg -" writes the result
  // to standard output, which Wait() returns with the exit code.
  const auto [exitCode, ogg] =
      Process("sox -n -r 44100 -c 2 -C 6 -t ogg - " + soxEffects + " vol 0.5").Wait();
  // An EXPECT, because ASSERT can't be used in a function that returns a value.
  EXPECT_EQ(exitCode, 0) << ogg;
  return ogg;
}

// Each clip in turn is replaced by a recording that is at fault.
TEST_F(LintTest, AClipThatSoundsLikeAnotherOrATuneThatDoesNotLoopSmoothlyIsAFault) {
  // The seam cases turn on whole waves: 2.0011 s at 220 Hz is about 440.24 waves, so the sound
  // ends near a crest, while 2 s is exactly 440 waves and ends near zero, which leaves the half
  // second of padding as the one thing wrong.
  const struct {
    const char* clip;
    std::string recording;
    const char* fault;
    const char* where;
  } kCases[] = {
      {"drop", *m_content.Read("Audio/coin.ogg"), "\"drop\" sounds like \"coin\"",
       "Audio/coin.ogg, Audio/drop.ogg"},
      {"combo3", *m_content.Read("Audio/combo2.ogg"), "\"combo3\" is no higher than \"combo2\"",
       "Audio/combo3.ogg"},
      // It stops at the crest of a wave, and starts again from nothing.
      {"clear_bgm", Recording("synth 2.0011 sine 220"), "clicks at its seam",
       "Audio/clear_bgm.ogg"},
      {"intro_bgm", Recording("synth 2 sine 220 pad 0 0.5"), "falls silent at its seam",
       "Audio/intro_bgm.ogg"},
      {"popup", Recording("synth 3 pinknoise fade 0.2 3 0.5"), "lasts 3.0 s", "Audio/popup.ogg"},
  };
  for (const auto& [clip, recording, fault, where] : kCases) {
    SCOPED_TRACE(clip);
    // Fresh content for each case, or the clip replaced before would add its fault to the single
    // one expected.
    Resources content(BuiltContentFolder());
    content.AddFile(fmt::format("Audio/{}.ogg", clip), recording);
    ContentLint lint(content, /*translationsRequired=*/false);
    lint.CheckFiles();
    EXPECT_THAT(lint.Faults(), ElementsAre(AllOf(Field(&Fault::what, HasSubstr(fault)),
                                                 Field(&Fault::where, where))));
  }
}

// The campaign's checks see the stages of the content, with their files.
TEST_F(LintTest, AStageThatRepeatsAnotherIsAFaultOfBoth) {
  // Stage 21 gets the very text of stage 1. The pair gives one fault that names both files, not
  // one for each.
  AddListedStage(21, *ReadPackedText(m_content, "Data/Stage/1"));
  ContentLint lint = Lint();
  lint.CheckFiles();
  EXPECT_THAT(lint.Faults(),
              ElementsAre(AllOf(Field(&Fault::what, HasSubstr("same layout")),
                                Field(&Fault::where, "Data/Stage/1.zip, Data/Stage/21.zip"))));
}

TEST_F(LintTest, ATranslationThatIsStillEnglishIsAFaultOnlyWhenTranslationsAreRequired) {
  ReplaceText(1800, "OK");
  for (const bool required : {false, true}) {
    // Made directly, since Lint() never requires translations.
    ContentLint lint(m_content, required);
    lint.CheckFiles();
    size_t stillEnglish = 0;
    for (const auto& [code, count] : lint.untranslated) stillEnglish += count;
    // Text 1800 alone is now in English for every language but English itself, which gives this
    // lower bound; other texts may add to it.
    EXPECT_GE(stillEnglish, kLanguageCodes.size() - 1);
    // The texts are counted either way; requiring translations turns each one counted into a
    // fault.
    EXPECT_EQ(lint.Faults().size(), required ? stillEnglish : 0u);
  }
}

TEST_F(LintTest, ALabelThatOverflowsOrLacksGlyphsIsAFaultOfItsScreen) {
  constexpr int kQuitQuestion = 1450;
  // U+E000 and U+E001 belong to Unicode's private use area, where the standard assigns no
  // characters, so a font has no reason to draw them.
  const struct {
    std::string text;
    const char* fault;
  } kTexts[] = {{std::string(40, 'W') + " " + std::string(40, 'W'), "does not fit its label"},
                {"\uE000\uE001", "no font has all of"}};
  for (const auto& [text, fault] : kTexts) {
    SCOPED_TRACE(fault);
    // Both passes write the same row, so the long text is gone when the glyphs are tried.
    ReplaceText(kQuitQuestion, text);
    ContentLint lint = Lint();
    lint.CheckLabels(ShotsNamed("quit"), Language::EN);
    EXPECT_THAT(lint.Faults(), ElementsAre(AllOf(Field(&Fault::what, HasSubstr(fault)),
                                                 Field(&Fault::where, "quit"))));
  }
}

// The talk box and the notice show one text of many; each must fit, though no screen shows it.
TEST_F(LintTest, EveryTextOfASharedLabelIsAFaultOfTheScreenThatHasTheLabel) {
  const struct {
    int number;
    const char* shot;
  } kTexts[] = {{3605, "tutorial_swap"}, {199, "notice"}};
  const std::string tooLong = std::string(60, 'W') + " " + std::string(60, 'W');
  for (const auto& [number, shot] : kTexts) {
    SCOPED_TRACE(number);
    // Text 3605 is still too long in the second pass; checking the labels of the "notice" shot
    // alone keeps that to one fault.
    ReplaceText(number, tooLong);
    ContentLint lint = Lint();
    lint.CheckFiles();
    lint.CheckLabels(ShotsNamed(shot), Language::EN);
    // The fault has to quote the text, because the shot itself may be showing another one.
    EXPECT_THAT(lint.Faults(), ElementsAre(AllOf(Field(&Fault::what, HasSubstr(tooLong)),
                                                 Field(&Fault::where, shot))));
  }
}

}  // namespace
