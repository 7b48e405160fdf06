/*
 * Packs small SVG drawings and reads the sprites, atlases and pixels back through the engine's
 * resources. A test adds its sources first, then runs the packer, whose empty answer means
 * success, and then asks for the sprites. Distinct colours show which drawing ended up where.
 */
#include "engine/render/atlas.h"
#include "packer_fixture.h"

namespace {

using Rgba = std::array<int, 4>;

// The pixel at a fraction of the sprite, counted from its lower left.
Rgba PixelOf(const Sprite& sprite, Vec2 fraction) {
  const auto bitmap = sprite.texture->Pixels();
  // The uv rectangle turns the fraction into a texture position; fractions outside 0 to 1 reach
  // the pixels around the sprite.
  const uint8_t* pixel = bitmap->At(sprite.uv.PointAt(fraction) * Vec2(bitmap->size));
  return {pixel[0], pixel[1], pixel[2], pixel[3]};
}

TEST_F(PackerTest, VariantsTakeTheirColoursAndSharedShapes) {
  Add("Art/Palettes/side.json", R"({"Top": {"ink": "#f00", "shape": "top"},
                                    "Foot": {"ink": "#00f", "shape": "foot"}})");
  Add("Art/Shared/shapes.svg", Svg("", R"x(<defs>
      <linearGradient id="paint"><stop stop-color="${ink}"/></linearGradient>
      <rect id="top" width="20" height="5" fill="url(#paint)"/>
      <g id="foot"><use href="#top" y="5" opacity="0.2"/></g></defs>)x"));
  Add("Art/Board/bars/bar.svg",
      Svg("width='20' height='10' data-variants='side' data-border='1 2 3 4' data-pivot='0 1'",
          "<use href='#${shape}'/>"));
  // data-name replaces the usual form, as in bar_Top, by a pattern of its own, here giving TopDot.
  Add("Art/Ui/dot.svg",
      Svg("width='3' height='3' data-variants='side' data-name='${side}Dot'", ""));
  ASSERT_EQ(RunPacker(), "");

  const Sprite& top = resources.Get<Sprite>("bar_Top");
  EXPECT_EQ(top.size, Vec2(20, 10));
  EXPECT_EQ(top.pivot, Vec2(0, 1));
  EXPECT_THAT(top.border, testing::FieldsAre(1, 2, 3, 4));
  // Two pixels to a unit: 20 by 10 becomes 40 by 20. The height is negative because the sprite
  // counts upwards and the bitmap's rows run down.
  EXPECT_THAT(top.uv.Size() * Vec2(top.texture->Pixels()->size), IsNear(Vec2(40, -20)));
  EXPECT_EQ(PixelOf(top, {0.5f, 0.75f}), (Rgba{255, 0, 0, 255}));
  EXPECT_EQ(PixelOf(top, {0.5f, 0.25f}), (Rgba{0, 0, 0, 0}));
  EXPECT_EQ(PixelOf(top, {-0.05f, 1.1f}), (Rgba{255, 0, 0, 255})) << "the edge is repeated";
  // Opacity 0.2 of 255 is 51, in blue and alpha alike, so colours are stored multiplied by alpha.
  EXPECT_EQ(PixelOf(resources.Get<Sprite>("bar_Foot"), {0.5f, 0.25f}), (Rgba{0, 0, 51, 51}));

  EXPECT_EQ(resources.Get<Atlas>("Board").Find("bar_Top"), &top);
  EXPECT_EQ(resources.Get<Atlas>("Board").Find("TopDot"), nullptr);
  EXPECT_NE(resources.Get<Atlas>("Ui").Find("TopDot"), nullptr);
  EXPECT_EQ(resources.Find<Sprite>("bar"), nullptr);
}

TEST_F(PackerTest, AFullAtlasGoesOnAnotherPageAndLargePicturesStandAlone) {
  const auto fill = [](int red) {
    return fmt::format("<rect width='100%' height='100%' fill='rgb({},0,0)'/>", red);
  };
  // Bands of 2040 by 490 pixels, sixteen of which fill a page.
  constexpr int kBands = 17;
  std::vector<std::string> names;
  for (int band = 0; band < kBands; ++band) {
    names.push_back(fmt::format("band{}", band));
    Add(fmt::format("Art/Ui/{}.svg", names.back()),
        Svg("width='1020' height='245'", fill(band + 1)));
  }
  Add("Art/Ui/wide.svg", Svg("width='4096' height='20'", fill(kBands + 1)));
  Add("Art/Backgrounds/sky.svg", Svg("width='64' height='32'", fill(kBands + 2)));
  ASSERT_EQ(RunPacker(), "");

  // The order must match the reds given above, 1 to 17 for the bands, 18 for wide and 19 for sky,
  // as the loop just counts up.
  names.insert(names.end(), {"wide", "sky"});
  std::set<const Texture*> textures;
  int red = 0;
  for (const std::string& name : names) {
    const Sprite& sprite = resources.Get<Sprite>(name);
    EXPECT_EQ(PixelOf(sprite, Vec2(0.9f)), (Rgba{++red, 0, 0, 255})) << name;
    textures.insert(sprite.texture);
  }
  // Two pages for the 17 bands, and one texture each for wide and sky.
  EXPECT_EQ(textures.size(), 4u);
  // The bands get two pixels to a unit, but this one is halved from 4096 by 20, and sky keeps one
  // to one.
  EXPECT_EQ(resources.Get<Sprite>("wide").texture->Pixels()->size, Vec2i(2048, 10));
  EXPECT_EQ(resources.Get<Sprite>("sky").texture->Pixels()->size, Vec2i(64, 32));
}

}  // namespace
