// The smallest parts of a sketch. What cannot be read is a DataError.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "game/data/item_types.h"

using Words = std::vector<std::string_view>;

// Keeps empty parts.
Words Split(std::string_view text, char separator);
Words SplitAtSpaces(std::string_view text);

int ParseNumber(std::string_view word);

std::optional<ColorType> ColorOfLetter(char letter);
char LetterOfColor(ColorType color);

[[noreturn]] void Expected(std::string_view what, std::string_view found);
