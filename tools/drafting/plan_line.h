// One plan line: a stage's number, its shape and theme, and its ingredients and settings.
//
//   37 heart rings a=lolly2 b=ice mission=LollyCage,Red:25 colors=RYGBP moves=24   # the idea
//
// After the number, the shape and the theme (`-` for none) come any of:
//   a= b= c=        a sketch cell word (cell_token.h); a word of layers that pieces sit in
//                   stands on a random piece. A cake's or a jewel tree's top left quarter
//                   (cakeA, jewelA) fills 2x2 blocks of the theme's cells, quarter by quarter
//   mission=KIND[:COUNT],...   colors=LETTERS   moves=N   stars=S1,S2,S3
//   flip=x|y|xy|r   the theme mirrored left-right, up-down, both, or turned a quarter clockwise
//   drops=NAME      a drops grid of the book
//   spawn=WORDS     the words of a sketch spawn line, `;` between several; the words may go on
//                   past spaces: `spawn=food max=2 every=3;Spiral max=3`
//   set=KEY:VALUE   any other key of a stage file, repeatable
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

enum class Flip { None, X, Y, XY, Turn };

struct PlanLine {
  int number = 0;
  // The file and the line, for errors.
  std::string place;
  std::string shape;
  std::string theme;  // Empty for none.
  std::map<char, std::string> ingredients;
  Flip flip = Flip::None;
  std::string drops;  // Empty for the plain downward drops.
  // Lines of a sketch's settings.
  std::vector<std::string> settings;
};

// A DataError says what is wrong, without the place.
PlanLine ParsePlanLine(std::string_view line);
