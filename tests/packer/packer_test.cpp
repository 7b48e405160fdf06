/*
 * Runs the packer over small source folders and reads back what it wrote: zipped texts, the joined
 * language table, the amount of work done again and the error for each broken source. The fixture
 * keeps one cache folder for the whole test, so a second run can reuse what the first one made. An
 * empty string from RunPacker means success, and madeCount tells of the latest run alone.
 */
#include "engine/io/packed_text.h"
#include "packer_fixture.h"

namespace {

using testing::StartsWith;

TEST_F(PackerTest, StagesAndTablesAreZipsThatUnzipOpens) {
  Add("Data/Stage/A/7.txt", R"({"moves": 20})");
  Add("Data/Stage/A/Item/MysteryData.txt", "{}");
  Add("Table/01_store.txt", "1|2\n");
  ASSERT_EQ(RunPacker(), "");

  // The folder A is not part of the packed name: Data/Stage/A/7.txt is read as Data/Stage/7.
  EXPECT_EQ(ReadPackedText(resources, "Data/Stage/7"), R"({"moves": 20})");
  EXPECT_EQ(ReadPackedText(resources, "Data/Stage/Item/MysteryData"), "{}");
  EXPECT_EQ(bench.Run({"unzip", "-p", "-P", "pw", "data/Table/01_store.zip"}), "1|2\n");
  EXPECT_THROW(bench.Run({"unzip", "-p", "-P", "no", "data/Table/01_store.zip"}), DataError);
}

TEST_F(PackerTest, LanguagesAreJoinedWithEnglishInTheGaps) {
  Add("Table/Text/en.txt", "# Buttons\n10|b\n\n9|a\n");
  Add("Table/Text/ko.txt", "\uFEFF9|가\r\n");
  Add("Table/Text/nl.txt", "10|N");
  ASSERT_EQ(RunPacker(), "");
  // Rows are ordered by number, not as text or as English lists them, so 9 comes before 10. Korean
  // fills the first column and Dutch the last. The byte order mark, the carriage return, the
  // comment and the blank line leave no trace.
  EXPECT_EQ(ReadPackedText(resources, "Table/Text"),
            "9|가|a|a|a|a|a|a|a|a|a|a|a|a|a|a|a|a|a|a|a|a|a\n"
            "10|b|b|b|b|b|b|b|b|b|b|b|b|b|b|b|b|b|b|b|b|b|N\n");
}

TEST_F(PackerTest, OnlyWhatChangedIsMadeAgain) {
  Add("Art/Shared/kit.svg", Svg("", "<circle id='dot' r='2'/>"));
  Add("Art/Ui/user.svg", Svg("width='8' height='8'", "<use href='#dot'/>"));
  Add("Art/Ui/other.svg", Svg("width='8' height='8'", ""));
  Add("Table/old.txt", "1");
  Add("Table/kept.txt", "2");
  bench.Write("data/notes.txt", "not the packer's");
  ASSERT_EQ(RunPacker(), "");

  // Kept to show later that an output whose source did not change is not even rewritten.
  const auto written = last_write_time(data / "Table/kept.zip");
  ASSERT_EQ(RunPacker(), "");
  EXPECT_EQ(madeCount, 0);

  Add("Art/Shared/kit.svg", Svg("", "<circle id='dot' r='3'/>"));
  Remove("Table/old.txt");
  ASSERT_EQ(RunPacker(), "");
  // The drawing "user" takes its circle from the shared kit, so it changes with the kit; "other"
  // refers to nothing there and is not made again.
  EXPECT_EQ(madeCount, 2) << "one drawing and its page";
  EXPECT_EQ(last_write_time(data / "Table/kept.zip"), written);
  // An output goes when its source does, but a file that the packer did not make stays.
  EXPECT_FALSE(exists(data / "Table/old.zip"));
  EXPECT_TRUE(exists(data / "notes.txt"));

  // Here the source text stays the same and only the archive setting changes, yet the table must
  // still be readable.
  Add("settings.json", R"({"archive": {"zipCode": "7800"}})");
  ASSERT_EQ(RunPacker(), "");
  EXPECT_EQ(ReadPackedText(resources, "Table/kept"), "2");
}

TEST_F(PackerTest, ABrokenSourceIsNamedWithItsPlace) {
  const std::string size = "width='8' height='8'";
  const std::string tune = "X:1\nT:Tune\nM:2/4\nL:1/4\nK:C\n";
  const struct {
    std::string path, text, error;
  } cases[] = {
      {"Scenes/a.json", "{\n,}", ": parse error at line 2"},
      {"Data/Stage/A/1.txt", "{", ": parse error at line 1"},
      {"Art/Ui/a.png", "", ": no such kind of file"},
      {"Art/Ui/a.svg", Svg(size, "<g>"), ":3: mismatched tag"},
      {"Art/Ui/a.svg", Svg("width='8'", ""), ":1: height is missing"},
      {"Art/Ui/a.svg", Svg(size + " data-border='5'", ""), ":1: data-border is larger"},
      {"Art/Ui/a.svg", Svg(size + " data-variants='x'", ""), ":1: there is no palette"},
      {"Art/Ui/a.svg", Svg(size, "<g fill='${ink}'/>"), ":2: no palette of the drawing"},
      {"Art/Ui/a.svg", Svg(size, "<g fill='url(#x)'/>"), ":2: nothing has the id"},
      {"Art/Ui/a.svg", Svg(size, "<g id='x'/>\n<g id='x'/>"), ":3: the id \"x\" is also"},
      {"Art/Ui/taken.svg", Svg(size, ""), ": the sprite \"taken\" is also made by Art/Board"},
      {"Audio/a.abc", tune + "CD|\nCDE|CD|\n", ":7: "},
      {"Audio/a.abc", "no tune", ":"},
      {"Audio/a.sfx", "clip a\n0 0 synth sine 400", ":2: expected a number"},
      {"Audio/a.sfx", "clip a\n\n0 0 synth 0.1 sine 400 => wobble", ":3: sox failed"},
      {"Audio/a.sfx", "clip a\n0 0 synth 0.1 sine 400 gain 9", ":2: the sound clips"},
      {"Audio/a.sfx", "clip a\n0 0 synth 0.1 sine 400 vol 0", ":2: the sound is silent"},
      {"Audio/a.sfx", "clip a\n0 0 abc 0 120 C Q", ":2: "},
      {"Audio/a.sfx", "clip a\nsteps 0 2\n0 0 synth 0.1", ":1: a family needs"},
      {"Table/a.txt", "1\n\n2\n", ":2: an empty line"},
      {"Table/Text/de.txt", "1|a\n1|b", ":2: text 1 is also on line 1"},
      {"Table/Text/de.txt", "\n2|a", ":2: English has no text 2"},
      {"Table/Text/de.txt", "1|a|b", ":1: a text cannot hold '|'"},
      {"Table/Text/de.txt", "1", ":1: expected number|text"},
      {"Table/Text/xx.txt", "1|a", ": not one of the game's languages"},
  };
  // These two sources are sound and stay for all the cases: text 1 is known to English while text
  // 2 is not, and the name "taken" is already used when a case adds it again.
  Add("Table/Text/en.txt", "1|one");
  Add("Art/Board/taken.svg", Svg(size, ""));
  for (const auto& broken : cases) {
    Add(broken.path, broken.text);
    EXPECT_THAT(RunPacker(), StartsWith(broken.path + broken.error));
    // Removed before the next case, as only the start of the joined errors is compared and a
    // leftover error could come first.
    Remove(broken.path);
  }
  // None of the runs succeeded, so not even the output folder may have been made.
  EXPECT_FALSE(exists(data));
}

}  // namespace
