/*
 * Reads the resident page count from Linux's /proc/self/statm and converts it to megabytes,
 * rounded down.
 */
#include "playtest/resident_memory.h"

#include <fstream>

#include <unistd.h>

int ResidentMegabytes() {
  constexpr int kBytesInMegabyte = 1 << 20;
  std::ifstream statm("/proc/self/statm");
  long pages = 0;
  long resident = 0;
  statm >> pages >> resident;
  return static_cast<int>(resident * sysconf(_SC_PAGESIZE) / kBytesInMegabyte);
}
