// Refuses a stage that cannot run, so that the board may trust its record. A stage that is merely
// poor, such as one with no mission or no spawn line, passes.
#pragma once

#include <string_view>

struct Stage;

// Throws a DataError of the form "<name>: <field>: <what is wrong>".
void CheckStage(const Stage& stage, std::string_view name);
