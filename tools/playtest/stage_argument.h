// The stages that a command line names: a number, the path of a plain stage file or of a ".sketch"
// file (sketch.h), a random stage such as "random:17" (random_stage.h), or a range of numbers such
// as "1-300" or "random:0-1999". What cannot be loaded is a Refusal.
#pragma once

#include <string>
#include <vector>

#include "game/data/stage.h"

class Resources;

struct NamedStage {
  Stage record;
  // A file is played as stage 1.
  int number = 1;
  // Empty for one of the game's own stages; "random:17" for a random one.
  std::string path{};
  // The sketch that the stage was drawn from, if it was.
  std::string sketch{};

  std::string Name() const { return path.empty() ? std::to_string(number) : path; }
};

NamedStage LoadNamedStage(Resources& content, const std::string& argument);
std::vector<NamedStage> LoadNamedStages(Resources& content, const std::string& argument);
