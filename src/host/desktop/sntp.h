// Asks a time server for the time with one SNTP request (RFC 4330).
#pragma once

#include <chrono>
#include <optional>
#include <string>

class Fields;

// The settings' section "timeServer".
struct TimeServer {
  void Describe(Fields& field);

  std::string host;
  int port = 123;
};

namespace Sntp {

constexpr std::chrono::milliseconds kTimeout{3000};

// Blocks for the name's look-up and at most `timeout` more. Empty after any error, and for an
// answer that is not a synchronised server's. Packets from anyone else are not heard.
std::optional<std::chrono::system_clock::time_point> Query(
    const TimeServer& server, std::chrono::milliseconds timeout = kTimeout);

}  // namespace Sntp
