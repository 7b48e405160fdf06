/*
 * Turns the text of one cell into a piece with its colour and layers, and back again. Two tables,
 * kPieces and kLayers, serve both directions: reading searches them by word, writing by type, so a
 * new kind needs one row there with a word and a type of its own. ParseCellToken splits the token
 * at '+', tries the first part as a piece, and reads the rest as layers. CellToken runs the other
 * way and leaves out what reading would fill in, such as the plain floor and default hit points.
 * Steles and belts leave here incomplete, for LinkSteles and LinkBelts to finish.
 */
#include "sketch/cell_token.h"

#include "engine/io/fields.h"
#include "sketch/words.h"

namespace {

struct PieceWord {
  std::string_view word;
  ItemType type;
  // Decides what a missing letter means: "x" alone gets a random colour, "donut" alone none. A
  // letter before an uncoloured piece is still read and kept.
  bool isColored = true;
};

constexpr PieceWord kPieces[] = {
    {"", ItemType::Normal},
    {"-", ItemType::Line_X},
    {"|", ItemType::Line_Y},
    {"x", ItemType::Line_C},
    {"*", ItemType::Bomb},
    {"fly", ItemType::Butterfly},
    {"bear", ItemType::JellyBear},
    {"time", ItemType::TimeBomb},
    {"mystery", ItemType::Mystery},
    {"chameleon", ItemType::Chameleon},
    {"monster", ItemType::JellyMon},
    {"key", ItemType::Key},
    {"bonusx", ItemType::BonusCross},
    {"bonus*", ItemType::BonusBomb},
    {"rainbow", ItemType::Rainbow, false},
    {"ghost", ItemType::Ghost, false},
    {"donut", ItemType::Donut, false},
    {"spiral", ItemType::Spiral, false},
    {"food1", ItemType::Misson_Food1, false},
    {"food2", ItemType::Misson_Food2, false},
    {"food3", ItemType::Misson_Food3, false},
    {"food4", ItemType::Misson_Food4, false},
    {"food5", ItemType::Misson_Food5, false},
    {"food6", ItemType::Misson_Food6, false},
    {"~", ItemType::None, false},
};

// What follows a layer's word.
enum class Suffix { HitPoints, Color, Shape, Pair, Arrow };

constexpr int kNoHitPoints = -1;
constexpr int kCakeHitPoints = 3;

struct LayerWord {
  std::string_view word;
  PanelType type;
  Suffix suffix = Suffix::HitPoints;
  // What the layer gets when no number follows its word. LayerToken leaves out a number equal to
  // this, so both directions must share it.
  int defence = 1;
};

constexpr LayerWord kLayers[] = {
    {"floor", PanelType::Default_Full, Suffix::HitPoints, kNoHitPoints},
    {"_", PanelType::Default_Empty, Suffix::HitPoints, kNoHitPoints},
    {"^", PanelType::Creator_Empty, Suffix::HitPoints, kNoHitPoints},
    {"ice", PanelType::Ice_Cage},
    {"lolly", PanelType::Lolly_Cage},
    {"bottle", PanelType::Bottle_Cage},
    {"wafer", PanelType::Wafer_floor},
    {"jam", PanelType::Jam, Suffix::HitPoints, kNoHitPoints},
    {"cover", PanelType::Stele_Hide},
    {"bread", PanelType::Bread_Block},
    {"cream", PanelType::IceCream_Block},
    {"creamer", PanelType::IceCream_Creator},
    {"block", PanelType::Fixed_Block},
    {"tree", PanelType::S_Tree},
    {"magic", PanelType::MagicColor},
    {"cracker", PanelType::Cracker, Suffix::Color},
    {"ring", PanelType::Ring, Suffix::Color},
    {"cakeA", PanelType::Cake_A, Suffix::HitPoints, kCakeHitPoints},
    {"cakeB", PanelType::Cake_B, Suffix::HitPoints, kCakeHitPoints},
    {"cakeC", PanelType::Cake_C, Suffix::HitPoints, kCakeHitPoints},
    {"cakeD", PanelType::Cake_D, Suffix::HitPoints, kCakeHitPoints},
    {"jewelA", PanelType::JewelTree_A},
    {"jewelB", PanelType::JewelTree_B},
    {"jewelC", PanelType::JewelTree_C},
    {"jewelD", PanelType::JewelTree_D},
    {"stele", PanelType::Stele, Suffix::Shape},
    {"belt", PanelType::ConveyerBelt, Suffix::Arrow},
    {"in", PanelType::Warp_In, Suffix::Pair},
    {"out", PanelType::Warp_Out, Suffix::Pair},
    {"exit", PanelType::FoodArrive},
    {"den", PanelType::JellyBearStart},
    {"makeF", PanelType::Creator_Food},
    {"makeS", PanelType::Creator_Sprial},
    {"makeT", PanelType::Creator_TimeBomb},
    {"makeK", PanelType::Creator_Key},
    {"makeFS", PanelType::Creator_Food_Sprial},
    {"makeFT", PanelType::Creator_Food_TimeBomb},
    {"makeST", PanelType::Creator_Sprial_TimeBomb},
    {"makeKF", PanelType::Creator_Key_Food},
    {"makeKT", PanelType::Creator_Key_TimeBomb},
};

// A shape's place plus one is what the layer holds as its defence: "2x2" is 3. Reordering them
// would change the meaning of stored stages.
constexpr std::array<std::string_view, 5> kShapes = {"2x1", "1x2", "2x2", "3x2", "2x3"};  // From 1.
constexpr std::string_view kBeltArrows = "<^>v";  // By ConveyerBeltDir.

ColorType UnwrittenColor(const PieceWord& piece) {
  return piece.isColored ? ColorType::Rnd : ColorType::None;
}

// Rests on the order of PanelType: whatever stands at or after Creator_Empty counts as ground. A
// new type's place in that enum thus decides whether ParseCellToken lays a floor under it.
bool IsGround(const PanelData& layer) {
  return layer.paneltype >= PanelType::Creator_Empty;
}

// False when the word is no piece.
bool ParsePiece(std::string_view word, SketchCell& cell) {
  // Besides having no front(), an empty word would match the plain piece, whose own word is empty.
  if (word.empty()) return false;
  const auto color = ColorOfLetter(word.front());
  // "R-" gives red and leaves "-", a line piece; "R" leaves the empty word of the plain piece.
  // Without a colour letter the whole word is looked up. The cell is written only after a match,
  // so a layer's word leaves it untouched.
  const auto piece = std::ranges::find(kPieces, word.substr(color ? 1 : 0), &PieceWord::word);
  if (piece == std::end(kPieces)) return false;
  cell.item = piece->type;
  cell.color = color.value_or(UnwrittenColor(*piece));
  return true;
}

// The colour's number goes into the layer's defence, from which LayerToken casts it back.
int ParseColorSuffix(std::string_view suffix) {
  const auto color = suffix.size() == 1 ? ColorOfLetter(suffix.front()) : std::nullopt;
  if (!color) Expected("a colour letter", suffix);
  return static_cast<int>(*color);
}

int ParseShape(std::string_view suffix) {
  const auto shape = std::ranges::find(kShapes, suffix);
  if (shape == kShapes.end()) Expected("a stele's shape", suffix);
  return static_cast<int>(shape - kShapes.begin()) + 1;
}

std::string ParseBelt(std::string_view suffix) {
  const bool isEnd = suffix.ends_with('!');
  if (isEnd) suffix.remove_suffix(1);
  const size_t side = kBeltArrows.find(suffix);
  // The length is checked as well because find() returns 0 for an empty string and also accepts
  // runs such as "<^". For "belt>!" the '!' is gone by now, and ">" gives side 2.
  if (suffix.size() != 1 || side == kBeltArrows.npos) Expected("a belt's arrow", suffix);
  return ToJson(ConveyerBeltInfo{.Type = isEnd ? ConveyerBeltType::End : ConveyerBeltType::Mid,
                                 .Dir_Out = static_cast<ConveyerBeltDir>(side)});
}

// The longest that fits: "creamer" is not "cream" with a suffix.
const LayerWord& FindLayerWord(std::string_view word) {
  const LayerWord* found = nullptr;
  for (const LayerWord& layer : kLayers) {
    if (word.starts_with(layer.word) && (!found || layer.word.size() > found->word.size()))
      found = &layer;
  }
  if (!found) Expected("a piece or a layer", word);
  return *found;
}

// The suffix is what remains after the layer's word, and the kind decides which field takes it:
// "bread2" puts 2 in the defence, while "in1" puts 1 in the value and keeps the default defence.
PanelData ParseLayer(std::string_view word) {
  const LayerWord& kind = FindLayerWord(word);
  const std::string_view suffix = word.substr(kind.word.size());
  PanelData layer{kind.type, kind.defence, 0, ""};
  switch (kind.suffix) {
    case Suffix::HitPoints:
      layer.defence = suffix.empty() ? kind.defence : ParseNumber(suffix);
      break;
    case Suffix::Color: layer.defence = ParseColorSuffix(suffix); break;
    case Suffix::Pair: layer.value = ParseNumber(suffix); break;
    case Suffix::Arrow: layer.addData = ParseBelt(suffix); break;
    case Suffix::Shape:
      layer.defence = ParseShape(suffix);
      // Marks the stele as not yet joined. LinkSteles picks out layers with this value and
      // replaces it with the number of the anchor's cell.
      layer.value = kNoAnchor;
      break;
  }
  return layer;
}

std::string PieceToken(ItemType item, ColorType color) {
  const auto piece = std::ranges::find(kPieces, item, &PieceWord::type);
  if (piece == std::end(kPieces)) Expected("a piece", EnumName(item));
  const std::string word(piece->word);
  // A coloured piece gets its letter even when the colour is random, since its word may be empty.
  // An uncoloured one gets a letter only for a real colour.
  return piece->isColored || IsRealColor(color) ? LetterOfColor(color) + word : word;
}

std::string LayerToken(const PanelData& layer) {
  const auto kind = std::ranges::find(kLayers, layer.paneltype, &LayerWord::type);
  if (kind == std::end(kLayers)) Expected("a layer", EnumName(layer.paneltype));
  std::string word(kind->word);
  switch (kind->suffix) {
    case Suffix::HitPoints:
      // Bread with 1 hit point becomes "bread", with 2 "bread2". A floor with its default becomes
      // the bare "floor" that CellToken drops, but one with a tile number keeps it.
      return layer.defence == kind->defence ? word : word + std::to_string(layer.defence);
    case Suffix::Color: return word + LetterOfColor(static_cast<ColorType>(layer.defence));
    // The reverse of ParseShape. A defence outside 1 to 5 makes at() throw std::out_of_range.
    case Suffix::Shape: return word.append(kShapes.at(layer.defence - 1));
    case Suffix::Pair: return word + std::to_string(layer.value);
    case Suffix::Arrow:
      return word + kBeltArrows[static_cast<int>(
                        FromJson<ConveyerBeltInfo>(layer.addData, "belt").Dir_Out)];
  }
  return word;
}

}  // namespace

SketchCell ParseCellToken(std::string_view token) {
  SketchCell cell;
  const Words parts = Split(token, '+');
  // The loop starts after the piece if there is one, or at the first part if that is a layer. A
  // piece is accepted only in first place: in "ice+R" the "R" is looked up as a layer and refused.
  for (size_t i = ParsePiece(parts.front(), cell) ? 1 : 0; i < parts.size(); ++i) {
    cell.layers.push_back(ParseLayer(parts[i]));
  }
  if (std::ranges::none_of(cell.layers, IsGround)) {
    // The floor goes to the front because layers run from the bottom up: "G+ice" holds the floor,
    // then the ice. JoinStele also counts on the ground being first when it inserts a stele just
    // above it.
    cell.layers.insert(cell.layers.begin(), ParseLayer("floor"));
  }
  const bool isOnCreator = std::ranges::any_of(
      cell.layers, [](const PanelData& layer) { return IsCreator(layer.paneltype); });
  // Checked after all the parts are read, as the creator may be any of the layers. "makeF" passes
  // because a word that is no piece leaves the item at None.
  if (isOnCreator && cell.item != ItemType::None) Expected("a creator with no piece on it", token);
  return cell;
}

std::string CellToken(ItemType item, ColorType color, const std::vector<PanelData>& layers) {
  std::string token = item == ItemType::None ? "" : PieceToken(item, color);
  for (const PanelData& layer : layers) {
    const std::string word = LayerToken(layer);
    // The '+' goes only between words, so a cell without a piece opens with its first written
    // layer.
    if (word != "floor") token += token.empty() ? word : '+' + word;
  }
  // Nothing was written, so the cell has no piece and at most plain floors; "~" reads back as one
  // floor with no piece.
  return token.empty() ? "~" : token;
}
