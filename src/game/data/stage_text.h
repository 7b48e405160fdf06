// A stage as the plain JSON text of its file.
#pragma once

#include <string>
#include <string_view>

struct Stage;

// A stage that passes CheckStage, or a DataError that names `name` and the field.
Stage ParseStage(std::string_view text, const std::string& name);

// Laid out to be read and compared: a field to a line, the cells as nine rows, a line for each
// stack of layers. A stage without isUseGravity has null for its directions and row lines.
std::string FormatStage(const Stage& stage);
