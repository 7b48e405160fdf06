/*
 * Builds the palette's entries from tables and works out which sprite and word stand for a piece,
 * a layer or an entry. PaletteButtons makes the buttons on its first call and keeps them.
 * LookOfEntry looks at an entry's m_CompType and passes pieces and layers on to LookOfPiece and
 * LookOfLayer, so a palette entry and a cell's content with the same kind and values get the same
 * picture. ShowLook then puts the result on an image and its label. kLayerArt serves both halves:
 * a row there gives a layer its button and its picture.
 */
#include "game/editor/palette.h"

#include <algorithm>

#include "engine/io/fields.h"
#include "engine/text/text.h"
#include "engine/ui/image.h"
#include "game/editor/editor_layout.h"

namespace {

// The Ground button offers Default_Full with this and with 0; LookOfEntry tells the two apart by
// the sign.
constexpr int kNoHitPoints = -1;
constexpr int kOneHit = 1;

// The order of the entries in each coloured button. Rnd is a choice here but has no name in
// kColorNames.
constexpr ColorType kColors[] = {ColorType::RED,  ColorType::YELLOW, ColorType::GREEN,
                                 ColorType::BLUE, ColorType::PURPLE, ColorType::ORANGE,
                                 ColorType::Rnd};
// Indexed by ColorIndex, so the order must match it. The names are parts of sprite names, capital
// letter included.
constexpr const char* kColorNames[] = {"Red", "Yellow", "Green", "Blue", "Purple", "Orange"};

// By kind: the sprite's stem, to which a coloured kind adds its colour.
struct PieceArt {
  ItemType type;
  const char* stem;
  // Goes after the colour: a red Chameleon is "chameleon_Red_Rest".
  const char* suffix = "";
};

// A stem that ends in an underscore waits for a colour; the others are whole sprite names.
constexpr PieceArt kPieceArt[] = {
    {ItemType::Normal, "piece_"},
    {ItemType::Line_X, "line_x_"},
    {ItemType::Line_Y, "line_y_"},
    {ItemType::Line_C, "line_c_"},
    {ItemType::Bomb, "bomb_"},
    {ItemType::Butterfly, "butterfly_"},
    {ItemType::JellyBear, "bear_"},
    {ItemType::TimeBomb, "time_bomb_"},
    {ItemType::Mystery, "mystery_"},
    {ItemType::Chameleon, "chameleon_", "_Rest"},
    {ItemType::JellyMon, "jellymon_body_"},
    {ItemType::Key, "key_"},
    {ItemType::Rainbow, "rainbow"},
    {ItemType::Ghost, "ghost"},
    {ItemType::Donut, "donut"},
    {ItemType::Spiral, "spiral"},
    {ItemType::BonusCross, "bonus_cross"},
    {ItemType::BonusBomb, "bonus_bomb"},
};

// Indexed by the distance from Misson_Food1, so the order must follow the enum, and the Food
// button's loop counts on there being six.
constexpr const char* kFoods[] = {"food_StrawberryCake", "food_ChocolatePiece", "food_MintCake",
                                  "food_Parfait",        "food_WhiteCake",      "food_Hamburger"};

// Layers whose picture depends on nothing but their hit points: stem + number, up to `most`.
struct LayerArt {
  PanelType type;
  const char* name;  // The palette button's.
  const char* sprite;
  int most = 0;  // Hit points 1 to `most` have pictures of their own; 0 for one picture.
};

// The rows' order is also the order of their buttons. Where `most` is left out, the sprite is a
// whole name, as "jam_0" is.
constexpr LayerArt kLayerArt[] = {
    {PanelType::Ice_Cage, "Ice cage", "ice_cage_", 3},
    {PanelType::Lolly_Cage, "Lolly cage", "lolly_cage_", 3},
    {PanelType::Bottle_Cage, "Jar", "bottle_cage_", 4},
    {PanelType::Bread_Block, "Bread", "bread_", 5},
    {PanelType::IceCream_Block, "Ice cream", "ice_cream_", 5},
    {PanelType::Wafer_floor, "Wafer", "wafer_", 3},
    {PanelType::Stele_Hide, "Stele cover", "stele_cover_", 3},
    {PanelType::S_Tree, "Tree", "tree_", 5},
    {PanelType::Jam, "Jam", "jam_0"},
    {PanelType::Fixed_Block, "Block", "fixed_block"},
    {PanelType::IceCream_Creator, "Ice cream source", "ice_cream_source_cup"},
    {PanelType::MagicColor, "Magic colour", "magic_color"},
    {PanelType::ConveyerBelt, "Belt", "belt_straight"},
    {PanelType::Warp_In, "Warp in", "warp_in"},
    {PanelType::Warp_Out, "Warp out", "warp_out"},
    {PanelType::FoodArrive, "Food exit", "food_exit"},
    {PanelType::JellyBearStart, "Bear start", "bear_den"},
    {PanelType::Creator_Food, "Food source", "creator_food"},
    {PanelType::Creator_Sprial, "Spiral source", "creator_spiral"},
    {PanelType::Creator_TimeBomb, "Time bomb source", "creator_bomb"},
    {PanelType::Creator_Key, "Key source", "creator_key"},
    {PanelType::Creator_Food_Sprial, "Food and spiral source", "creator_food_spiral"},
    {PanelType::Creator_Food_TimeBomb, "Food and time bomb source", "creator_food_bomb"},
    {PanelType::Creator_Sprial_TimeBomb, "Spiral and time bomb source", "creator_spiral_bomb"},
    {PanelType::Creator_Key_Food, "Key and food source", "creator_key_food"},
    {PanelType::Creator_Key_TimeBomb, "Key and time bomb source", "creator_key_bomb"},
};

// Null for a kind without a row; LookOfLayer then falls back on the kind's name.
const LayerArt* ArtOf(PanelType type) {
  const auto found = std::ranges::find(kLayerArt, type, &LayerArt::type);
  return found == std::end(kLayerArt) ? nullptr : &*found;
}

std::string ColorName(ColorType color) {
  // Anything but a real colour gets the red name, so that a random piece still has a sprite, which
  // the callers then grey.
  return IsRealColor(color) ? kColorNames[ColorIndex(color)] : kColorNames[0];
}

void AddPiece(PaletteButton& button, ItemType type, ColorType color) {
  button.entries.push_back(std::make_unique<ItemComp>(type, color));
}

void AddLayer(PaletteButton& button, PanelType type, int defence) {
  button.entries.push_back(std::make_unique<PanelComp>(type, defence));
}

// A coloured kind gets seven entries, the six colours and then the random one; any other kind gets
// a single entry with ColorType::None.
PaletteButton Pieces(ItemType type) {
  PaletteButton button{std::string(EnumName(type)), {}};
  if (HasColor(type)) {
    for (const ColorType color : kColors) AddPiece(button, type, color);
  } else {
    AddPiece(button, type, ColorType::None);
  }
  return button;
}

// One entry for each number, in the order given. For crackers and rings the number is a colour and
// for steles a shape, not hit points.
PaletteButton Layers(std::string name, PanelType type, std::vector<int> defences) {
  PaletteButton button{std::move(name), {}};
  for (const int defence : defences) AddLayer(button, type, defence);
  return button;
}

std::vector<int> OneTo(int most) {
  std::vector<int> numbers;
  for (int n = 1; n <= most; ++n) numbers.push_back(n);
  return numbers;
}

std::vector<PaletteButton> MakeButtons() {
  using enum ItemType;
  std::vector<PaletteButton> buttons;
  for (const ItemType type :
       {Normal, Line_X, Line_Y, Line_C, Bomb, Butterfly, Rainbow, Ghost, JellyBear, TimeBomb,
        Mystery, Chameleon, JellyMon, Key, Donut, Spiral, BonusCross, BonusBomb}) {
    buttons.push_back(Pieces(type));
  }
  PaletteButton foods{"Food", {}};
  for (int food = 0; food < 6; ++food) {
    AddPiece(foods, static_cast<ItemType>(static_cast<int>(Misson_Food1) + food), ColorType::None);
  }
  buttons.push_back(std::move(foods));

  PaletteButton ground = Layers("Ground", PanelType::Default_Full, {kNoHitPoints, 0});
  AddLayer(ground, PanelType::Default_Empty, kNoHitPoints);
  AddLayer(ground, PanelType::Creator_Empty, kNoHitPoints);
  buttons.push_back(std::move(ground));

  for (const LayerArt& art : kLayerArt) {
    // OneTo(0) would give a button without entries, so a layer with a single picture gets one
    // entry of one hit instead.
    buttons.push_back(
        Layers(art.name, art.type, art.most ? OneTo(art.most) : std::vector{kOneHit}));
  }
  constexpr int kCakeHitPoints = 3;
  PaletteButton cake{"Cake", {}};
  // Steps through the enum by number, which needs the four quarters to be consecutive. With three
  // hit points each, the button has 12 entries.
  for (PanelType quarter = PanelType::Cake_A; quarter <= PanelType::Cake_D;
       quarter = static_cast<PanelType>(static_cast<int>(quarter) + 1)) {
    for (const int hits : OneTo(kCakeHitPoints)) AddLayer(cake, quarter, hits);
  }
  buttons.push_back(std::move(cake));
  PaletteButton jewel{"Jewel tree", {}};
  for (PanelType quarter = PanelType::JewelTree_A; quarter <= PanelType::JewelTree_D;
       quarter = static_cast<PanelType>(static_cast<int>(quarter) + 1)) {
    AddLayer(jewel, quarter, kOneHit);
  }
  buttons.push_back(std::move(jewel));

  std::vector<int> colors;
  // A colour travels in the layer's defence; LookOfLayer casts it back.
  for (const ColorType color : kColors) colors.push_back(static_cast<int>(color));
  buttons.push_back(Layers("Cracker", PanelType::Cracker, colors));
  buttons.push_back(Layers("Ring", PanelType::Ring, colors));
  buttons.push_back(Layers("Stele", PanelType::Stele, OneTo(5)));

  PaletteButton drops{"Drop", {}};
  for (const DROP_DIR dir : {DROP_DIR::U, DROP_DIR::D, DROP_DIR::L, DROP_DIR::R, DROP_DIR::List}) {
    drops.entries.push_back(std::make_unique<DropComp>(dir));
  }
  buttons.push_back(std::move(drops));
  PaletteButton focus{"Focus", {}};
  focus.entries.push_back(std::make_unique<EtcComp>(EtcType::Focus));
  buttons.push_back(std::move(focus));
  return buttons;
}

}  // namespace

const std::vector<PaletteButton>& PaletteButtons() {
  // Built once, on the first call, and kept until the program ends, so references to the buttons
  // stay good. The entries are unique pointers, so the list can't be copied.
  static const std::vector<PaletteButton> buttons = MakeButtons();
  return buttons;
}

Look LookOfPiece(ItemType type, ColorType color) {
  // Foods come first because they have no row in kPieceArt and would otherwise end up as a bare
  // name.
  if (IsFood(type))
    return {kFoods[static_cast<int>(type) - static_cast<int>(ItemType::Misson_Food1)]};
  const auto art = std::ranges::find(kPieceArt, type, &PieceArt::type);
  if (art == std::end(kPieceArt)) return {"", std::string(EnumName(type))};
  Look look{art->stem};
  // ColorName is called only for kinds with a colour; the stem of any other kind is already
  // complete.
  if (HasColor(type)) look.sprite += ColorName(color) + art->suffix;
  look.isGrey = HasColor(type) && !IsRealColor(color);
  if (look.isGrey) look.word = "?";
  return look;
}

Look LookOfLayer(PanelType type, int defence) {
  using enum PanelType;
  if (type == Default_Full) return {"floor_light"};
  if (type == Default_Empty) return {"", "hole"};
  if (type == Creator_Empty) return {"drop_arrow_down", "spawn"};
  if (type == Stele) {
    // Takes the two digits out of the enumerator's name: "Stele_2X1" has 2 at position 6 and 1 at
    // position 8, which gives "stele_2x1". A number that names no shape has an empty name, and
    // substr would throw on it, hence the test.
    const auto shape = EnumName(static_cast<SteleType>(defence));
    return {shape.empty() ? ""
                          : "stele_" + std::string(shape.substr(6, 1)) + "x" +
                                std::string(shape.substr(8, 1))};
  }
  if (IsCake(type)) {
    // Cake_C is two after Cake_A, so with defence 2 the sprite is "cake_C2". The clamp keeps the
    // number within the three pictures there are.
    const char quarter = static_cast<char>('A' + static_cast<int>(type) - static_cast<int>(Cake_A));
    return {std::string("cake_") + quarter + std::to_string(std::clamp(defence, 1, 3))};
  }
  if (IsJewelTree(type)) return {"jewel_tree"};
  if (type == Cracker || type == Ring) {
    const auto color = static_cast<ColorType>(defence);
    Look look{std::string(type == Cracker ? "cracker_" : "ring_") + ColorName(color)};
    look.isGrey = !IsRealColor(color);
    if (look.isGrey) look.word = "?";
    return look;
  }
  const LayerArt* art = ArtOf(type);
  if (!art) return {"", std::string(EnumName(type))};
  if (art->most == 0) return {art->sprite};
  // Hit points outside the range show the nearest picture: an Ice_Cage with 0 shows "ice_cage_1",
  // one with 7 shows "ice_cage_3".
  return {art->sprite + std::to_string(std::clamp(defence, 1, art->most))};
}

Look LookOfEntry(const Comp& entry) {
  // The casts below are unchecked, so m_CompType must agree with the entry's real class.
  switch (entry.m_CompType) {
    case CompType::Item: {
      const auto& piece = static_cast<const ItemComp&>(entry);
      return LookOfPiece(piece.m_ItemType, piece.m_ColorType);
    }
    case CompType::Panel: {
      const auto& layer = static_cast<const PanelComp&>(entry);
      Look look = LookOfLayer(layer.m_PanelType, layer.Defence);
      // LookOfLayer gives the same floor for every defence; only the word sets this entry apart
      // from the plain one.
      if (layer.m_PanelType == PanelType::Default_Full && layer.Defence >= 0) look.word = "tile";
      return look;
    }
    case CompType::Drop: {
      const DROP_DIR dir = static_cast<const DropComp&>(entry).m_DropDir;
      // Indexed by the direction's number. List has no arrow and is shown by its word alone.
      constexpr const char* kArrows[] = {"drop_arrow_down", "drop_arrow_up", "drop_arrow_right",
                                         "drop_arrow_left", ""};
      Look look{kArrows[static_cast<int>(dir)]};
      if (dir == DROP_DIR::List) look.word = "last";
      return look;
    }
    case CompType::Etc: return {"", "focus"};
  }
  return {};
}

void ShowLook(Image& image, const Look& look, Text* word) {
  constexpr Color kGrey{0.5f, 0.47f, 0.47f, 1};
  image.sprite = SpriteNamed(look.sprite);
  // Set on every call, so that an image which showed a random colour before does not stay grey.
  image.color = look.isGrey ? kGrey : Color{1, 1, 1, 1};
  // Without a sprite the image is switched off, but the word is still set, and an empty word
  // clears the one shown before.
  image.SetEnabled(image.sprite != nullptr);
  if (word) word->SetText(look.word);
}
