#include "playtest/command.h"

#include <cstdio>

std::string BuiltContentFolder() {
  return DATA_DIR;
}

void PrintResult(const std::string& json) {
  std::puts(json.c_str());
  std::fflush(stdout);
}
