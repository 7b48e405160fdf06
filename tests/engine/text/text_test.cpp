/*
 * Checks how a text is laid out, which faces its glyphs come from, how glyphs become pictures in
 * an atlas and what is drawn from them. Most tests set the format of one shared label, then call
 * Set, which gives it a text and a box and returns the layout. Format and language stay as set
 * until the test ends, so the order of steps within a test matters. The last tests go on to
 * GlyphAtlas and to TextMesh, comparing pixels and vertices with those of one made afresh.
 */
#include "engine/text/text.h"

#include <cstring>
#include <functional>
#include <set>

#include "engine/io/settings.h"
#include "engine/render/draw_list.h"
#include "engine/text/font.h"
#include "engine/text/glyph_atlas.h"
#include "engine/text/text_mesh.h"
#include "engine/ui/rect_transform.h"
#include "support/engine_test.h"

namespace {

using testing::HasSubstr;

class TextTest : public EngineTest {
 protected:
  // Returns a reference to the label's layout, so copy whatever has to outlast the next Set.
  const TextLayout& Set(const std::string& text, Vec2 box = {}) {
    label.SetText(text);
    label.GetRect().SetSize(box);
    return label.Layout();
  }

  std::set<Typeface*> FacesOf(const std::string& text) {
    // A set of pointers: glyphs of one face count once, and the size tells how many faces a text
    // mixes.
    std::set<Typeface*> faces;
    for (const auto& placed : Set(text).glyphs) faces.insert(placed.glyph.face);
    return faces;
  }

  Text& label = *Build(R"({"Text": {"fontSize": 40}})").GetComponent<Text>();
};

TEST_F(TextTest, FontsComeFromTheSettings) {
  EXPECT_EQ(label.format.font->family, "Fredoka One");
  EXPECT_EQ(resources.Get<Font>("New_Font/ONE Mobile POP").family, "ONE Mobile POP");
  EXPECT_THAT(DataErrorOf([&] { Build(R"({"Text": {"font": "Gothic"}})"); }),
              HasSubstr("there is no Font \"Gothic\""));

  // A second Resources, so the override does not change the settings that the fixture's label
  // uses. The error has to name the file that the bad value came from.
  Resources other(DataFolder());
  other.Shared<Settings>().Override(R"({"fonts": {"default": "Gothic"}})", "mine.json");
  EXPECT_THAT(DataErrorOf([&] { Font::Default(other); }), HasSubstr("mine.json"));
}

TEST_F(TextTest, ATextIsAlignedInItsBoxAndItsBaselineIsTheSameInEveryFace) {
  // Copied, because the loop below sets the label again for each script.
  const TextLayout::Character capital = Set("H", {300, 100}).characters.at(0);
  EXPECT_LT(glm::length(capital.box.Center()), 1.5f);
  for (const char* text : {"Ж", "한", "ก", "क", "ب"}) {
    EXPECT_EQ(Set(text, {300, 100}).characters.at(0).baseline, capital.baseline) << text;
  }

  label.format.align = TextAlign::Right;
  label.format.verticalAlign = TextVerticalAlign::Top;
  // The box is centred on the origin, so one of 300 by 200 has its top right corner at (150, 100).
  EXPECT_THAT(Set("One\nmore", {300, 200}).bounds.max, IsNear(Vec2(150, 100)));
}

TEST_F(TextTest, BestFitTakesTheLargestSizeThatKeepsWordsWhole) {
  label.format.bestFit = true;
  // There is room for more, but the label's own size of 40 is the upper limit.
  EXPECT_EQ(Set("Go", {200, 200}).fontSize, 40);

  for (const char* word : {"Einstellungen", "업데이트되었습니다"}) {
    const TextLayout layout = Set(word, {200, 200});
    EXPECT_TRUE(layout.fits);
    EXPECT_EQ(layout.lineCount, 1) << word;
    EXPECT_LE(layout.bounds.Size().x, 200);
    // Width grows with the size, so this is the width one size up, which must be too much. A width
    // of 190 at size 20 would give 199.5 and fail, as 21 would have fitted too.
    EXPECT_GT(layout.bounds.Size().x / layout.fontSize * (layout.fontSize + 1), 200);
  }

  label.format.minSize = 36;
  // The word needs less than 36 to stay whole. At that floor it is broken over two lines, and fits
  // says so.
  const TextLayout& broken = Set("Einstellungen", {200, 200});
  EXPECT_EQ(broken.fontSize, 36);
  EXPECT_EQ(broken.lineCount, 2);
  EXPECT_FALSE(broken.fits);
}

// How many characters each line has.
std::vector<int> LineLengths(const TextLayout& layout) {
  std::vector<int> lengths;
  std::optional<float> baseline;
  for (const TextLayout::Character& character : layout.characters) {
    // The empty optional differs from any baseline, so the first character opens the first line
    // and back() has something to count in.
    if (character.baseline != baseline) lengths.push_back(0);
    baseline = character.baseline;
    ++lengths.back();
  }
  return lengths;
}

TEST_F(TextTest, ScriptsWithoutSpacesBreakBetweenWordsAndRunningTextWraps) {
  // The same as the label's font size. At an em each, the six characters of the first label need
  // 240 and have 4.5 * 40 = 180, so best fit has to shrink them rather than break the word.
  constexpr float kEm = 40;
  const struct {
    const char* text;
    float ems;
    std::vector<int> lines;
  } kLabels[] = {
      {"お問い合わせ", 4.5f, {6}},
      {"プライバシー ポリシー", 7.5f, {6, 4}},
      {"隐私政策", 2.5f, {4}},
      {"นโยบาย ความเป็นส่วนตัว", 5.5f, {6, 15}},
      {"업데이트 되었습니다", 6.5f, {4, 5}},
      {"ここに出ているスイーツを集めると、ステージクリア。", 12.5f, {12, 5, 8}},
  };
  label.format.bestFit = true;
  for (const auto& [text, ems, lines] : kLabels) {
    const TextLayout& layout = Set(text, {ems * kEm, 0});
    EXPECT_TRUE(layout.fits) << text;
    // The space at which a line breaks is not counted, and Thai marks count for themselves: the
    // second Thai word is 12 letters and 3 marks.
    EXPECT_EQ(LineLengths(layout), lines) << text;
  }

  // Without best fit the size stays at 40, so a sentence has to wrap to fit, even with no space to
  // break at.
  label.format.bestFit = false;
  for (const char* text : {"จับคู่ขนมสามชิ้นเพื่อผ่านด่าน", "こんにちは、同じ色のお菓子を三つそろえよう"}) {
    const TextLayout& layout = Set(text, {320, 400});
    EXPECT_TRUE(layout.fits) << text;
    EXPECT_GT(layout.lineCount, 1) << text;
  }
}

TEST_F(TextTest, ArabicRunsFromTheRightWithItsDigitsInOrder) {
  // The colours tell which character is which. Characters are listed from left to right, so the A
  // that the text starts with comes last, while 1 still stands before 2.
  const auto& characters =
      Set("<color=#0000ff>A</color> مرحلة <color=#ff0000>1</color><color=#00ff00>2</color>")
          .characters;
  EXPECT_EQ(characters.at(0).color, Color(1, 0, 0, 1));
  EXPECT_EQ(characters.at(1).color, Color(0, 1, 0, 1));
  EXPECT_EQ(characters.back().color, Color(0, 0, 1, 1));
}

TEST_F(TextTest, FacesAreNotMixedAndFollowTheLanguage) {
  EXPECT_NE(FacesOf("Level 12"), FacesOf("Рівень 12"));

  for (const char* language : {"ja", "ko", "zh_cn", "zh_tw"}) {
    engine.textLanguage = language;
    // One face means that the digits were taken from the face of the letters beside them.
    EXPECT_EQ(FacesOf("Українська 12").size(), 1u) << language;
    EXPECT_EQ(FacesOf("骨 12").size(), 1u) << language;
  }

  std::set<Typeface*> ideographFaces;
  for (const char* language : {"ja", "ko", "zh_cn", "zh_tw"}) {
    engine.textLanguage = language;
    // The same character in each language: faces that are already in the set would not be added,
    // so four are left only if all differ.
    ideographFaces.merge(FacesOf("骨"));
  }
  EXPECT_EQ(ideographFaces.size(), 4u);

  engine.textLanguage = "en";
  const auto displayFace = FacesOf("Level");
  engine.textLanguage = "vi";
  EXPECT_NE(FacesOf("Nhận"), displayFace);
  // The language alone does not change the face. The Vietnamese word needs another one, but a text
  // that the display face can set keeps it.
  EXPECT_EQ(FacesOf("x3"), displayFace);

  engine.textLanguage = "en";
  const Font plain{"Plain", "Noto Sans"};
  label.format.font = &plain;
  EXPECT_NE(FacesOf("Level"), displayFace);

  // Line ends, tabs and direction marks have nothing to draw and must not count as lacking. The
  // next text has a private use character that the fonts have no glyph for.
  EXPECT_FALSE(Set("a\r\nb\tc\u200F").lacksGlyphs);
  EXPECT_TRUE(Set("a\U0010FFF0").lacksGlyphs);
}

TEST_F(TextTest, ALinkIsFoundUnderThePointer) {
  label.GetRect().SetPivot({0, 0});
  // With the pivot in the corner and a scale of 2, the box of 400 by 200 covers x from 1000 to
  // 1800 and y from 0 to 400. The three centred lines lie around y 300, 200 and 100.
  label.Object().SetPosition({1000, 0, 0});
  label.Object().SetLocalScale(2);
  Set("<a href=first>Read me</a>\nplain\n<a href=\"second\">Read me</a>", {400, 200});

  EXPECT_EQ(label.LinkAt({1400, 300}), "first");
  EXPECT_EQ(label.LinkAt({1400, 200}), std::nullopt);
  EXPECT_EQ(label.LinkAt({1400, 100}), "second");
  // At the height of the second link, but left of where its centred line begins.
  EXPECT_EQ(label.LinkAt({1020, 100}), std::nullopt);
}

TEST_F(TextTest, TheAtlasDrawsAGlyphOnceAndStartsAfreshOnlyBetweenFrames) {
  GlyphAtlas atlas(resources);
  DrawList list;
  list.Reset({100, 100}, kBlack);
  const Glyph first = Set("A").glyphs.at(0).glyph;
  const auto pen = GlyphAtlas::Pen::For(5000, 0);

  // Held by a Handle, so that the checks below can tell when the texture is gone.
  const Handle texture = atlas.Get(list, first, pen).texture;
  atlas.Get(list, first, GlyphAtlas::Pen::For(4000, 0));
  // Both pens have to come to the same picture, or the second Get would have drawn again and
  // raised the revision.
  EXPECT_EQ(texture->Revision(), 1);

  Glyph other = Set("骨").glyphs.at(0).glyph;
  // Takes one glyph after another until the atlas has no room and gives no texture. The limit
  // keeps this from running on if it never fills, and other is left at the glyph that was refused.
  for (int count = 0; atlas.Get(list, other, pen).texture; ++other.index) ASSERT_LT(++count, 1000);
  // A full atlas must keep its texture for now, as the list may still draw from it. Only the Reset
  // below begins a new frame.
  EXPECT_TRUE(texture);

  list.Reset({100, 100}, kBlack);
  EXPECT_TRUE(atlas.Get(list, other, pen).texture);
  EXPECT_FALSE(texture);
}

TEST_F(TextTest, GlyphsPreparedSideBySideArePlacedAsOneByOne) {
  const TextLayout& layout = Set("Sweet, tasty and delicious!");
  const GlyphAtlas::Pen pens[] = {GlyphAtlas::Pen::For(60, 0.1f), GlyphAtlas::Pen::For(60, 0)};
  DrawList list;
  list.Reset({100, 100}, kBlack);
  GlyphAtlas prepared(resources);
  GlyphAtlas oneByOne(resources);
  prepared.Prepare(list, layout.glyphs, pens);
  // The page must already hold this glyph. Its revision is noted here, and further Get calls must
  // not raise it.
  const Texture* page = prepared.Get(list, layout.glyphs[0].glyph, pens[0]).texture;
  const int drawn = page->Revision();

  // Pens outside and glyphs inside, the order in which Prepare has to place them for the texture
  // coordinates to agree. Letters that come up again in the sentence find their picture already
  // there.
  for (const GlyphAtlas::Pen pen : pens) {
    for (const TextLayout::PlacedGlyph& placed : layout.glyphs) {
      const GlyphAtlas::Picture& expected = oneByOne.Get(list, placed.glyph, pen);
      const GlyphAtlas::Picture& picture = prepared.Get(list, placed.glyph, pen);
      EXPECT_EQ(picture.rect, expected.rect);
      EXPECT_EQ(picture.uv, expected.uv);
    }
  }
  EXPECT_EQ(page->Revision(), drawn) << "Get drew a prepared glyph again";
  const Texture* expectedPage = oneByOne.Get(list, layout.glyphs[0].glyph, pens[0]).texture;
  EXPECT_EQ(expectedPage->Revision(), drawn);
  EXPECT_TRUE(page->Pixels()->pixels == expectedPage->Pixels()->pixels);
}

// What a text in the world adds to a list of its own, where an em of 60 art units covers 60
// pixels, with the textures that its batches draw.
struct Drawing {
  // Raw bytes compare position, texture coordinate, colour and the rest at once, to the last bit.
  std::vector<uint8_t> vertexBytes;
  std::vector<Handle<const Texture>> textures;
};

Drawing DrawOnItsOwn(const TextMesh& text) {
  DrawList list;
  list.Reset({400, 400}, kBlack);
  // Four world units over 400 pixels make 100 pixels to the unit.
  list.BeginView({{-2, -2}, {2, 2}});
  text.Draw(list);
  const auto& vertices = list.Vertices();
  Drawing drawing{std::vector<uint8_t>(vertices.size() * sizeof(vertices[0])), {}};
  std::memcpy(drawing.vertexBytes.data(), vertices.data(), drawing.vertexBytes.size());
  for (const DrawList::Batch& batch : list.Batches())
    drawing.textures.emplace_back(batch.state.texture);
  return drawing;
}

TEST_F(TextTest, ATextDrawnAgainLooksAsOneSetAndDrawnAfresh) {
  using Change = std::function<void(TextMesh&)>;
  // The first changes nothing and so tests a plain redraw. The others add up: by the last one the
  // text has had them all.
  const Change changes[] = {
      [](TextMesh&) {},
      [](TextMesh& text) { text.color = Color(1, 0.5f, 0, 0.5f); },
      [](TextMesh& text) { text.style.outlineColor = Color(0, 0, 1, 1); },
      [](TextMesh& text) { text.style.gradient[1] = Color(0.2f, 0.2f, 0.2f, 1); },
      [](TextMesh& text) { text.style.shadowOffset = {}; },
      [](TextMesh& text) { text.Object().SetLocalScale(3); },
      [](TextMesh& text) {
        text.Object().SetPosition({0.5f, -0.2f, 0});
      },
      [](TextMesh& text) { text.SetText("Other <color=#00ff00>words</color>"); },
  };
  const auto makeText = [&](size_t changed) -> TextMesh& {
    TextMesh& text = *Build(R"({"TextMesh": {"text": "Ab<color=#ff0000>c</color>", "fontSize": 60,
                                "outlineWidth": 8, "shadowOffset": [3, -3]}})")
                          .GetComponent<TextMesh>();
    // Applies the changes from 0 up to this one, which is what kept has been through when it is
    // compared.
    for (size_t i = 0; i <= changed; ++i) changes[i](text);
    return text;
  };
  TextMesh& kept = makeText(0);
  // Drawn once before the loop, so that each change meets a text that has been drawn already.
  DrawOnItsOwn(kept);
  for (size_t i = 0; i < std::size(changes); ++i) {
    changes[i](kept);
    const Drawing again = DrawOnItsOwn(kept);
    TextMesh& fresh = makeText(i);
    EXPECT_EQ(again.vertexBytes, DrawOnItsOwn(fresh).vertexBytes) << "after change " << i;
    fresh.Object().Destroy();
  }

  // When the atlas starts afresh, its old pictures are gone and the text takes the new ones.
  GlyphAtlas& atlas = resources.Shared<GlyphAtlas>();
  DrawList list;
  list.Reset({100, 100}, kBlack);
  Glyph other = Set("骨").glyphs.at(0).glyph;
  const auto pen = GlyphAtlas::Pen::For(5000, 0);
  // Fills the atlas that the texts share. The next list that DrawOnItsOwn resets then makes it
  // start afresh, and the places that kept last drew from no longer hold.
  for (int count = 0; atlas.Get(list, other, pen).texture; ++other.index) ASSERT_LT(++count, 1000);
  const Drawing afterwards = DrawOnItsOwn(kept);
  for (const Handle<const Texture>& texture : afterwards.textures) EXPECT_TRUE(texture);
  // A new text with all the changes takes its places from the fresh atlas, so equal bytes show
  // that kept has looked its own up again.
  EXPECT_EQ(afterwards.vertexBytes, DrawOnItsOwn(makeText(std::size(changes) - 1)).vertexBytes);
}

}  // namespace
