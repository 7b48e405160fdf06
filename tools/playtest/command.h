// What all the commands share. A command is a record of its options and a Run for it, in a file of
// its own; main.cpp gives it its command line.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

#include "game/data/language.h"

enum class ExitStatus { Sound, Fault, Refused };

// The arguments ask for what cannot be done. Any other exception is a fault of the game.
class Refusal : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Where this build packs the assets.
std::string BuiltContentFolder();

struct CommonOptions {
  uint64_t seed = 1;
  std::string contentFolder = BuiltContentFolder();
};

// A line of standard output, which a script that reads along gets at once.
void PrintResult(const std::string& json);

// The language of that code, such as "en".
Language ParseLanguage(const std::string& code);
