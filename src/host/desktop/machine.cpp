/*
 * Answers each question afresh from the C library, SDL, /proc, /sys or the environment, and keeps
 * no state between calls. An answer that is missing turns into a default, such as "en" or "PC",
 * where there is a sensible one. The functions do not depend on one another, so they can be called
 * in any order.
 */
#include "host/desktop/machine.h"

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>

#include <SDL.h>
#include <fmt/core.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>
#include <sys/utsname.h>

namespace Machine {
namespace {

bool LeadsOutside(const ifaddrs& interface) {
  constexpr unsigned kWorking = IFF_UP | IFF_RUNNING;
  if ((interface.ifa_flags & (kWorking | IFF_LOOPBACK)) != kWorking) return false;

  // An interface may be listed with no address at all.
  const sockaddr* address = interface.ifa_addr;
  if (!address) return false;
  if (address->sa_family != AF_INET6) return address->sa_family == AF_INET;
  return !IN6_IS_ADDR_LINKLOCAL(&reinterpret_cast<const sockaddr_in6*>(address)->sin6_addr);
}

std::filesystem::path PathInEnvironment(const char* variable) {
  const char* value = std::getenv(variable);
  return value ? value : "";
}

}  // namespace

std::chrono::seconds UtcOffset() {
  // POSIX does not oblige localtime_r to read the time zone itself, so it is read first.
  tzset();
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  // Seconds east of Greenwich with summer time counted in: 7200 for a clock two hours ahead of
  // UTC.
  return std::chrono::seconds(local.tm_gmtoff);
}

std::string Language() {
  constexpr std::string_view kNoLocale = "POSIX";
  const std::unique_ptr<SDL_Locale[], void (*)(void*)> locales(SDL_GetPreferredLocales(), SDL_free);
  if (!locales || !locales[0].language || locales[0].language == kNoLocale) return "en";

  const auto [language, country] = locales[0];
  return country ? fmt::format("{}_{}", language, country) : language;
}

bool HasNetwork() {
  ifaddrs* first = nullptr;
  if (getifaddrs(&first) != 0) return false;

  const ifaddrs* interface = first;
  while (interface && !LeadsOutside(*interface)) interface = interface->ifa_next;
  // Settled before the list is freed, since the interface points into it.
  const bool found = interface != nullptr;
  freeifaddrs(first);
  return found;
}

std::string Model() {
  std::string model;
  std::getline(std::ifstream("/sys/class/dmi/id/product_name"), model);
  return model.empty() ? "PC" : model;
}

std::string OperatingSystem() {
  utsname system{};
  uname(&system);
  return fmt::format("{} {} {}", system.sysname, system.release, system.machine);
}

std::string ProgramFolder() {
  return std::filesystem::read_symlink("/proc/self/exe").parent_path();
}

std::string UserDataHome() {
  const std::filesystem::path chosen = PathInEnvironment("XDG_DATA_HOME");
  // A relative path counts as unset, and so does an empty one.
  if (chosen.is_absolute()) return chosen;

  const std::filesystem::path home = PathInEnvironment("HOME");
  if (home.empty()) throw std::runtime_error("there is no home folder: set HOME or use --data-dir");
  return home / ".local/share";
}

}  // namespace Machine
