// What the operating system can tell about this computer and its user. Nothing is sent anywhere.
#pragma once

#include <chrono>
#include <string>

namespace Machine {

std::chrono::seconds UtcOffset();
// As "ll" or "ll_CC"; "en" when the user has chosen none.
std::string Language();
// An interface other than loopback is up and has an address that leads somewhere.
bool HasNetwork();
std::string Model();
std::string OperatingSystem();

// The folder of the running program.
std::string ProgramFolder();
// "$XDG_DATA_HOME" or its default; throws a std::runtime_error when the user has no home.
std::string UserDataHome();

}  // namespace Machine
