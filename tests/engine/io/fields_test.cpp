#include "engine/io/fields.h"

#include "engine/base/curve.h"
#include "engine/io/settings.h"
#include "support/engine_test.h"

using testing::HasSubstr;

namespace {

enum class Filling { None = -1, Jam, Cream = 101 };

struct Layer {
  Filling filling = Filling::None;
  float height = 0.1f;

  void Describe(Fields& field) {
    field("filling", filling);
    field("height", height);
  }
};

struct Cake {
  std::vector<Layer> layers = std::vector<Layer>(1);
  std::array<bool, 2> candles{true, true};
  int slices = 8;
  int64_t calories = 0;
  std::optional<std::string> greeting;

  void Describe(Fields& field) {
    field("layers", layers);
    field("candles", candles);
    field("slices", slices);
    field("calories", calories);
    field("greeting", greeting);
  }
};

TEST(Fields, WritesInOrderOfDeclarationAndReadsItBack) {
  const std::string text =
      R"({"layers":[{"filling":"Cream","height":0.3},{"filling":"Jam","height":2}],)"
      R"("candles":[false,true],"slices":-3,"calories":5000000000,"greeting":"für \"dich\""})";
  EXPECT_EQ(ToJson(FromJson<Cake>(text, "cake")), text);
}

TEST(Fields, MissingNullAndUnknownKeysLeaveTheDefaults) {
  const Cake cake = FromJson<Cake>("\xEF\xBB\xBF{\"slices\": null, \"icing\": 1}", "cake");
  EXPECT_EQ(ToJson(cake), R"({"layers":[{"filling":"None","height":0.1}],"candles":[true,true],)"
                          R"("slices":8,"calories":0,"greeting":null})");
}

TEST(Fields, ABadValueIsRefusedWithItsPlace) {
  const std::pair<std::string, std::string> cases[] = {
      {R"({"layers": [{}, {"filling": "Mud"}]})", R"(cake: layers[1].filling: unknown name "Mud")"},
      {R"({"candles": [true]})", "cake: candles: expected 2 entries, found 1"},
      {R"({"slices": 2147483648})", "cake: slices: expected a number from"},
      {R"({"calories": 18446744073709551615})", "cake: calories: expected a number from"},
      {R"({"layers": [{"height": 1e300}]})", "the number is too large"},
      {R"({"layers": 1})", "cake: layers: expected a list"},
      {"[]", "cake: expected an object"},
      {"", "cake: parse error"},
      {std::string(100000, '['), "cake: nested too deeply"}};
  for (const auto& [text, error] : cases) {
    EXPECT_THAT(DataErrorOf([&] { FromJson<Cake>(text, "cake"); }), HasSubstr(error));
  }
}

TEST(Fields, ACurveIsStraightBetweenKeysUnlessTheyHaveSlopes) {
  const auto curve = FromJson<Curve>("[[0, 0], [1, 2], [2, 2, 0], [4, 4, 0]]", "", {}, Curve());
  const std::pair<float, float> points[] = {{-1, 0}, {0.25f, 0.5f}, {2.5f, 2.3125f}, {9, 4}};
  for (const auto& [time, value] : points) EXPECT_FLOAT_EQ(curve.Evaluate(time), value);
}

TEST(Settings, ALaterFileOverridesSingleValuesAndIsNamedInErrors) {
  Resources resources("nowhere");
  resources.AddFile("settings.json", R"({"layer": {"filling": "Jam", "height": 1}})");
  Settings& settings = resources.Shared<Settings>();
  settings.Override(R"({"layer": {"height": 2}})", "mine.json");
  EXPECT_EQ(ToJson(settings.Section<Layer>("layer")), R"({"filling":"Jam","height":2})");

  EXPECT_EQ(DataErrorOf([&] { settings.Override(R"({"lair": {}})", "typo.json"); }),
            "typo.json: lair: unknown section");
  settings.Override(R"({"layer": {"hight": 3}})", "typo.json");
  EXPECT_EQ(DataErrorOf([&] { settings.Section<Layer>("layer"); }),
            "typo.json: layer.hight: unknown field");
}

}  // namespace
