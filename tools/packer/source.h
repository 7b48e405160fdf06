// A file under Assets, and the means to take it apart and to say what is wrong with it.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

// What an error points at. Line 0 is the file as a whole.
struct Place {
  std::string path;
  int line = 0;

  std::string ToText() const;
  [[noreturn]] void Fail(std::string_view problem) const;
  // The number that the word spells, which must lie in the range.
  double Number(std::string_view word, double min, double max) const;
};

struct SourceLine {
  Place place;
  std::string_view text;
};

struct Source {
  std::string path;  // Relative to Assets.
  std::string text;

  std::string Stem() const { return std::filesystem::path(path).stem(); }
  std::string Folder() const { return std::filesystem::path(path).parent_path(); }
  [[noreturn]] void Fail(std::string_view problem) const { Place{path}.Fail(problem); }

  // Without line ends and byte-order mark.
  std::vector<SourceLine> Lines() const;
  // The lines that are neither blank nor a comment, which opens with '#'.
  std::vector<SourceLine> ContentLines() const;
};

// The pieces between the separators, without empty ones.
std::vector<std::string> Split(std::string_view text, std::string_view separators = " \t\r\n");
