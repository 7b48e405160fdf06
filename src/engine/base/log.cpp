/*
 * Sends log lines to the newest living capture, or to standard error when there is none.
 */
#include "engine/base/log.h"

#include <cstdio>
#include <utility>

namespace Log {
namespace {

std::vector<std::string>* g_captured = nullptr;
bool g_isInfoMuted = false;

void Write(std::string prefix, std::string_view line) {
  const std::string text = prefix.append(line);
  if (g_captured) {
    g_captured->push_back(text);
  } else {
    std::fprintf(stderr, "%s\n", text.c_str());
  }
}

}  // namespace

void Info(std::string_view line) {
  if (g_captured || !g_isInfoMuted) Write("", line);
}

void Warning(std::string_view line) {
  Write("warning: ", line);
}

void Error(std::string_view line) {
  Write("error: ", line);
}

void MuteInfo() {
  g_isInfoMuted = true;
}

// Captures nest: each remembers the one before it and puts it back at its end, so they must end in
// reverse order.
Capture::Capture() : m_outer(std::exchange(g_captured, &m_lines)) {}

Capture::~Capture() {
  g_captured = m_outer;
}

}  // namespace Log
