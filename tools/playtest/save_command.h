// `playtest save`: writes a stage, such as a random one, as a plain stage file, which every
// command then takes in its place; or, to a ".sketch" file, the sketch that it was drawn from. It
// prints a line for the file:
//
//   {"stage": "random:17", "file": "out/17.txt"}
#pragma once

#include <string>

#include "playtest/command.h"

struct SaveCommand {
  ExitStatus Run(const CommonOptions& common) const;

  std::string stage;
  std::string path;
};
