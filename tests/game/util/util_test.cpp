/*
 * Checks small helpers of the game one by one. The singleton tests need an engine with a scene,
 * since an instance is a component on a scene object; the rest are plain calls whose results are
 * compared.
 */
#include "game/util/csv_parser.h"
#include "game/util/debug.h"
#include "game/util/enum_extensions.h"
#include "game/util/mono_singleton.h"
#include "game/util/numbers.h"
#include "game/util/singleton.h"
#include "support/engine_test.h"

using testing::ElementsAre;

namespace {

class Oven : public Singleton<Oven> {};
class Till : public MonoSingleton<Till> {};

using SingletonTest = EngineTest;

TEST_F(SingletonTest, IsFoundInTheSceneAndMadeOnceWhenThereIsNone) {
  SceneObject& kitchen = Root().AddChild("Kitchen");
  const Oven& placed = kitchen.AddComponent<Oven>();
  EXPECT_EQ(&Oven::Instance(), &placed);

  kitchen.Destroy();
  Step();
  // The destroyed component is not handed out again; the new one sits on an object named after its
  // class, and the next call returns that same one.
  EXPECT_EQ(Oven::Instance().Object().Name(), "Oven");
  EXPECT_EQ(&Oven::Instance(), Root().GetComponentInChildren<Oven>());
  EXPECT_EQ(Root().Children().size(), 1u);
}

TEST_F(SingletonTest, TheLastingKindOutlivesItsSceneAndIsNotMadeAgain) {
  const Handle<Till> till = Till::Instance();
  resources.AddFile("Scenes/Next.json", "{}");
  engine.GetScene().Load("Next");
  ASSERT_TRUE(till);

  till->Object().Destroy();
  Step();
  // Once destroyed, the lasting kind yields null, so a caller must be ready for that.
  EXPECT_EQ(Till::Instance(), nullptr);
}

TEST(Extensions, StepRoundAnEnumerationInOrderOfValue) {
  // By value the order is -10, 79, 100, and both directions wrap round. The unnamed 5 doesn't go
  // to its neighbours: Next gives the lowest, Before the highest.
  enum class Layer { Floor = 100, Cage = -10, Jam = 79 };
  const auto unnamed = static_cast<Layer>(5);
  EXPECT_EQ(Extensions::Next(Layer::Cage), Layer::Jam);
  EXPECT_EQ(Extensions::Next(Layer::Floor), Layer::Cage);
  EXPECT_EQ(Extensions::Next(unnamed), Layer::Cage);
  EXPECT_EQ(Extensions::Before(Layer::Floor), Layer::Jam);
  EXPECT_EQ(Extensions::Before(Layer::Cage), Layer::Floor);
  EXPECT_EQ(Extensions::Before(unnamed), Layer::Floor);
}

TEST(DebugLog, IsSilentUntilItsSwitchIsOn) {
  const Log::Capture log;
  Util::Debug::LogError("dropped");
  Util::Debug::bLogError = true;
  Util::Debug::LogError("kept");
  Util::Debug::LogWarning("another level");
  // The switch is static and would stay on for later tests.
  Util::Debug::bLogError = false;
  EXPECT_THAT(log.Lines(), ElementsAre("error: kept"));
}

TEST(CsvParser, SplitsAtCommasOutsideQuotesAndIgnoresLineBreaks) {
  // The line break vanishes, so d and e join into one field, and the comma at the end adds no
  // empty one.
  CsvParser parser("a,\"b,c\",,d\r\ne,'f,',");
  std::vector<std::string> fields;
  while (const auto field = parser.Next()) fields.push_back(*field);
  EXPECT_THAT(fields, ElementsAre("a", "b,c", "", "de", "f,"));
}

}  // namespace

TEST(FormatGrouped, GroupsDigitsAsEachLanguageDoes) {
  struct Case {
    int64_t number;
    Language language;
    const char* text;
  };
  // Hindi groups three digits and then pairs; Spanish leaves four digits ungrouped and starts at
  // five.
  const Case cases[] = {
      {999, Language::EN, "999"},           {-1234567, Language::EN, "-1,234,567"},
      {1234567, Language::DE, "1.234.567"}, {12345678, Language::HI, "1,23,45,678"},
      {-123456, Language::HI, "-1,23,456"}, {1250, Language::ES, "1250"},
      {12500, Language::ES, "12.500"},      {12500, Language::PL, "12\u00A0500"},
      {1250, Language::FR, "1\u202F250"},
  };
  for (const Case& test : cases) {
    EXPECT_EQ(FormatGrouped(test.number, test.language), test.text) << test.number;
  }
}
