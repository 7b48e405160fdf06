/*
 * Reads and writes small records as JSON through their Describe methods, where one list of fields
 * serves both directions. Cake covers plain values, lists and options, while IcedCake holds a part
 * that is read from the same JSON object and shared between readings. The tests check defaults,
 * error messages with their paths, when a shared part is read anew, curves, and settings layered
 * from several files.
 */
#include "engine/io/fields.h"

#include "engine/base/curve.h"
#include "engine/io/settings.h"
#include "support/engine_test.h"

using testing::HasSubstr;

namespace {

// The values are negative and have a gap, so a name cannot be found by using the number as an
// index.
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

// A part that shares its record's members, as a component's settings do.
struct Icing {
  // Counts calls of Describe, whether they read or write. It is static, so a test that relies on
  // it must set it to zero first.
  static inline int readings = 0;
  std::string color = "white";
  float thickness = 1;

  void Describe(Fields& field) {
    ++readings;
    field("color", color);
    field("thickness", thickness);
    field.Require(thickness > 0, "icing must be thicker than nothing");
  }
};

struct IcedCake {
  int slices = 8;
  std::shared_ptr<const Icing> icing;

  void Describe(Fields& field) {
    field("slices", slices);
    // The icing's keys stand beside "slices" in the same object, not in one of their own.
    field.ReadShared(icing);
  }
};

IcedCake ReadIcedCake(const JsonDocument& document) {
  // With unknown fields refused, a key must belong to either the cake or its icing.
  const JsonContext strict{UnknownFields::Refuse};
  IcedCake cake;
  ReadJson(document.Root(strict), cake);
  return cake;
}

TEST(Fields, WritesInOrderOfDeclarationAndReadsItBack) {
  // Comparing whole texts also checks that 0.3 comes back without stray digits, that 5000000000
  // survives beyond 32 bits, and that the list replaces the single default layer.
  const std::string text =
      R"({"layers":[{"filling":"Cream","height":0.3},{"filling":"Jam","height":2}],)"
      R"("candles":[false,true],"slices":-3,"calories":5000000000,"greeting":"für \"dich\""})";
  EXPECT_EQ(ToJson(FromJson<Cake>(text, "cake")), text);
}

TEST(Fields, MissingNullAndUnknownKeysLeaveTheDefaults) {
  // The text starts with a UTF-8 byte order mark, which must be skipped. A null counts as missing,
  // so slices stays 8.
  const Cake cake = FromJson<Cake>("\xEF\xBB\xBF{\"slices\": null, \"icing\": 1}", "cake");
  EXPECT_EQ(ToJson(cake), R"({"layers":[{"filling":"None","height":0.1}],"candles":[true,true],)"
                          R"("slices":8,"calories":0,"greeting":null})");
}

TEST(Fields, ABadValueIsRefusedWithItsPlace) {
  // The numbers lie just beyond their types: 2147483648 is one more than an int holds, the
  // calories exceed int64_t, and 1e300 exceeds a float. The long run of brackets must end in an
  // error instead of exhausting the stack.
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

TEST(Fields, APartIsReadOnceForEachTextAndSharedAfter) {
  const JsonDocument pink(R"({"slices": 6, "color": "pink", "thickness": 2})", "pink");
  const JsonDocument plain(R"({"slices": 4})", "plain");
  Icing::readings = 0;
  const IcedCake first = ReadIcedCake(pink);
  for (int i = 0; i < 3; ++i) {
    const IcedCake cake = ReadIcedCake(pink);
    EXPECT_EQ(cake.slices, 6);
    // Compares pointers: each reading of the same document must give the very same icing, not an
    // equal copy.
    EXPECT_EQ(cake.icing, first.icing);
    EXPECT_EQ(cake.icing->color, "pink");
    EXPECT_EQ(cake.icing->thickness, 2);
    EXPECT_EQ(ReadIcedCake(plain).icing->color, "white");
  }
  // Seven cakes were read, but there are two documents, each of which has its icing read once.
  EXPECT_EQ(Icing::readings, 2);
}

TEST(Fields, APartIsReadAgainOnceItsDocumentIsWritten) {
  // The document outlives both rounds, so an icing kept from the first would make the second
  // return pink.
  JsonDocument document;
  for (const char* color : {"pink", "blue"}) {
    IcedCake cake;
    cake.icing = std::make_shared<const Icing>(Icing{.color = color});
    WriteJson(document.Output(), cake);
    EXPECT_EQ(ReadIcedCake(document).icing->color, color);
  }
}

TEST(Fields, ASharedPartIsRefusedAtEveryReading) {
  const std::pair<const char*, const char*> cases[] = {
      {R"({"thickness": 0})", "cake: icing must be thicker than nothing"},
      {R"({"color": "red", "sprinkles": true})", "cake: sprinkles: unknown field"},
  };
  for (const auto& [text, error] : cases) {
    const JsonDocument document(text, "cake");
    // The second round shows that a failed reading is not remembered as a good one.
    for (int i = 0; i < 2; ++i) {
      EXPECT_EQ(DataErrorOf([&] { ReadIcedCake(document); }), error) << text;
    }
  }
}

TEST(Fields, ACurveIsStraightBetweenKeysUnlessTheyHaveSlopes) {
  const auto curve = FromJson<Curve>("[[0, 0], [1, 2], [2, 2, 0], [4, 4, 0]]", "", {}, Curve());
  // Times outside the keys take the nearest end's value. At 2.5, a quarter of the way between two
  // flat keys, the smooth curve gives 3/16 - 2/64 = 0.15625 of the rise of 2, so 2.3125.
  const std::pair<float, float> points[] = {{-1, 0}, {0.25f, 0.5f}, {2.5f, 2.3125f}, {9, 4}};
  for (const auto& [time, value] : points) EXPECT_FLOAT_EQ(curve.Evaluate(time), value);
}

TEST(Settings, ALaterFileOverridesSingleValuesAndIsNamedInErrors) {
  Resources resources("nowhere");
  resources.AddFile("settings.json", R"({"layer": {"filling": "Jam", "height": 1}})");
  Settings& settings = resources.Shared<Settings>();
  // Merges by single value: the height changes while the filling from the first file stays.
  settings.Override(R"({"layer": {"height": 2}})", "mine.json");
  EXPECT_EQ(ToJson(settings.Section<Layer>("layer")), R"({"filling":"Jam","height":2})");

  EXPECT_EQ(DataErrorOf([&] { settings.Override(R"({"lair": {}})", "typo.json"); }),
            "typo.json: lair: unknown section");
  // An unknown section is refused by Override itself, but a wrong field inside a known section is
  // noticed only when Section reads it. The error must still name the file that brought it in.
  settings.Override(R"({"layer": {"hight": 3}})", "typo.json");
  EXPECT_EQ(DataErrorOf([&] { settings.Section<Layer>("layer"); }),
            "typo.json: layer.hight: unknown field");
}

}  // namespace
