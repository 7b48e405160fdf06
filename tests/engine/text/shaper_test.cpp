#include "engine/text/shaper.h"

#include "engine/text/font.h"
#include "support/engine_test.h"

namespace {

class ShaperTest : public EngineTest {
 protected:
  Shaper& shaper = resources.Shared<Shaper>();
};

// A number is put together from its characters' glyphs when no width is set; with a width that it
// fits, Pango sets it whole. Both must come out the same to the last bit, and so must a text that
// only looks like a number, such as one with two marks side by side, where the main face kerns.
TEST_F(ShaperTest, ANumberIsSetAsPangoSetsItWhole) {
  struct Case {
    const Font& font;
    const char* language;
    std::string text;
  };
  const Font& main = Font::Default(resources);
  const Font& pop = resources.Get<Font>("New_Font/ONE Mobile POP");
  const Case cases[] = {
      {main, "en", "1,234,567"},   {main, "en", "+5"},          {main, "de", "10.053"},
      {main, "fr", "12\u202F345"}, {main, "ru", "99\u00A0001"}, {main, "hi", "12,34,567"},
      {main, "ar", "-3"},          {main, "ja", "777"},         {pop, "ko", "0"},
      {pop, "en", "1,111"},        {main, "en", "1..2"},        {main, "en", "5-3"},
  };
  for (const Case& c : cases) {
    const ShapedText alone =
        shaper.Shape(c.text, c.font, c.language, std::nullopt, Shaper::Breaks::BetweenWords);
    const ShapedText whole =
        shaper.Shape(c.text, c.font, c.language, 1000.f, Shaper::Breaks::BetweenWords);
    EXPECT_EQ(alone, whole) << c.font.face << " " << c.language << " " << c.text;
    ASSERT_EQ(alone.lines.size(), 1u);
    EXPECT_FALSE(alone.lines[0].clusters.empty());
  }
}

}  // namespace
