// A picture of many sprites side by side with their names, for artists to judge them by.
#pragma once

#include <string>
#include <vector>

class Packing;

struct ContactSheet {
  // A sprite is shown if its name or its file's path holds one of these; all are, if there is none.
  std::vector<std::string> filters;
  std::string background = "#3a2430";
  float scale = 1;  // Pixels to the art unit.
  bool isGrey = false;

  // Drawings that are broken are left out, and noted among the packing's errors.
  std::string RenderPng(Packing& packing) const;
};
