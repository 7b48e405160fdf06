// Turns the sources under Assets into the folder that the game loads: see docs/assets.md.
#pragma once

#include <filesystem>
#include <set>
#include <string>

class Cache;

// Gives the errors, each of which names its file and place. With any, the output is left as it was;
// with none, it holds what the sources make and nothing else. Unchanged files are not rewritten.
std::set<std::string> Pack(const std::filesystem::path& assets, const std::filesystem::path& output,
                           Cache& cache);
