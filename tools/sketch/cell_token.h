// One cell of a sketch as a word: its piece, then its layers from the bottom up, joined by '+'.
// The floor goes without saying.
//
//   _  a hole      ^  a spawn point      ~  a floor with no piece
//   R Y G B P O    a plain piece of that colour; '.' is a random colour and '?' none
//
// A kind follows the colour ("R-", ".bear"). Written alone it has a random colour, or none if it
// is one of the last row:
//
//   -  |  x  *     the line pieces, the cross and the bomb
//   fly  bear  time  mystery  chameleon  monster  key  bonusx  bonus*
//   rainbow  ghost  donut  spiral  food1 ... food6
//
// A word that opens with a layer has no piece: "bread2", but "G+wafer2+ice". A number is the hit
// points: 1 unless given, 3 for a cake.
//
//   ice  lolly  bottle  wafer  jam  cover  bread  cream  creamer  block  tree  magic
//   crackerR  ringR               with a colour letter, or '.'
//   cakeA ... cakeD, jewelA ... jewelD     the quarters, A B above C D
//   stele2x1 1x2 2x2 3x2 2x3      on its top left cell; the others may leave it out
//   belt> belt< belt^ beltv       the way it carries. The ends follow from the neighbours, and
//                                 "belt>!" is an end even though it points at a belt
//   in1  out1                     a warp's entrance and exit, with the pair's number
//   exit  den                     where food leaves, and where bears come on
//   makeF makeS makeT makeK       creators of food, spirals, time bombs and keys,
//   makeFS makeFT makeST makeKF makeKT     and of two of them
//   floor2                        a floor with that tile in place of the chequered one
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/data/stage.h"

struct SketchCell {
  ItemType item = ItemType::None;
  ColorType color = ColorType::None;
  std::vector<PanelData> layers;
};

// The anchor of a stele that has not been joined to its cells yet.
constexpr int kNoAnchor = -1;

// A DataError says what is wrong with the word. Steles and belts come out unlinked.
SketchCell ParseCellToken(std::string_view token);

// The inverse. The layers may hold the floor or not; a belt's end is not marked.
std::string CellToken(ItemType item, ColorType color, const std::vector<PanelData>& layers = {});
