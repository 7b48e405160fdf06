// Which addresses the game may hand to the player's own programs: web pages and mail, nothing that
// could start a program or read a file.
#pragma once

#include <optional>
#include <string>
#include <string_view>

// For "http://", "https://" or "mailto:" in any case, followed by something: the address with
// spaces and control characters percent-encoded, as a mail's subject and body may hold them.
// Nothing for any other address.
std::optional<std::string> OpenableLink(std::string_view url);
