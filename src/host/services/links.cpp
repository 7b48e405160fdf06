/*
 * Lets an address through only if it starts with a listed scheme, then escapes its blanks and
 * control characters.
 */
#include "host/services/links.h"

#include <algorithm>
#include <array>
#include <cctype>

#include <fmt/core.h>

namespace {

bool StartsWithScheme(std::string_view url, std::string_view scheme) {
  // Strictly longer, so a bare "mailto:" is refused. Only the address is lowercased, so schemes
  // must be listed in lowercase.
  return url.size() > scheme.size() &&
         std::equal(scheme.begin(), scheme.end(), url.begin(), [](char a, char b) {
           return a == std::tolower(static_cast<unsigned char>(b));
         });
}

}  // namespace

std::optional<std::string> OpenableLink(std::string_view url) {
  constexpr std::array<std::string_view, 3> kSchemes = {"http://", "https://", "mailto:"};
  if (std::ranges::none_of(kSchemes, [&](auto scheme) { return StartsWithScheme(url, scheme); })) {
    return std::nullopt;
  }
  std::string link;
  for (const char each : url) {
    const auto code = static_cast<unsigned char>(each);
    // A space becomes "%20" and a line feed "%0A"; an existing "%" stays as it is.
    link += code <= ' ' || code == 0x7f ? fmt::format("%{:02X}", code) : std::string(1, each);
  }
  return link;
}
