// Whole files in and out.
#pragma once

#include <optional>
#include <string>
#include <string_view>

// Nothing when there is no such file; a DataError when there is one that cannot be read.
std::optional<std::string> ReadFile(const std::string& path);

// Makes the folder if it is missing and replaces the file atomically: a reader finds the old
// contents or the new, whole. Throws a DataError that gives the reason.
void WriteFile(const std::string& path, std::string_view contents);
