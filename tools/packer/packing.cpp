/*
 * Reads the regular files under the assets folder into memory, sorted by path, and lets the steps
 * take them out by prefix and suffix. Tasks go through Attempt, which turns a std::runtime_error
 * into a noted message. Outputs and errors gather under one mutex, so tasks may add them from
 * several threads; Take has no lock and must not run beside another Take.
 */
#include "packer/packing.h"

#include <algorithm>
#include <thread>

#include "engine/io/files.h"

namespace fs = std::filesystem;

namespace {

// What editors leave lying about.
bool IsLitter(const std::string& name) {
  return name.starts_with('.') || name.ends_with('~') || name.ends_with(".tmp");
}

}  // namespace

Packing::Packing(const fs::path& assets, Cache& cache) : m_cache(cache) {
  for (const auto& entry : fs::recursive_directory_iterator(assets)) {
    if (!entry.is_regular_file() || IsLitter(entry.path().filename())) continue;
    if (auto text = ReadFile(entry.path())) {
      m_sources.push_back({entry.path().lexically_relative(assets), std::move(*text)});
    }
  }
  std::ranges::sort(m_sources, {}, &Source::path);
}

std::vector<Source> Packing::Take(std::string_view prefix, std::string_view suffix) {
  // The predicate holds for what stays, so the taken sources end up at the back. Being stable, the
  // partition keeps both parts in order of path.
  const auto wanted = std::ranges::stable_partition(m_sources, [&](const Source& source) {
    return !source.path.starts_with(prefix) || !source.path.ends_with(suffix);
  });
  std::vector<Source> taken(std::move_iterator(wanted.begin()), std::move_iterator(wanted.end()));
  m_sources.erase(wanted.begin(), wanted.end());
  return taken;
}

void Packing::Attempt(const std::function<void()>& task) {
  try {
    task();
  } catch (const std::runtime_error& error) {
    const std::lock_guard lock(m_mutex);
    m_errors.insert(error.what());
  }
}

void Packing::AddOutput(const std::string& path, std::string contents) {
  const std::lock_guard lock(m_mutex);
  if (!m_outputs.emplace(path, std::move(contents)).second) {
    m_errors.insert(path + ": two sources make this file");
  }
}

void Packing::RunInParallel(size_t count, const std::function<void(size_t)>& task) {
  std::atomic<size_t> next = 0;
  const auto work = [&] {
    for (size_t i = next++; i < count; i = next++) Attempt([&] { task(i); });
  };
  const size_t threadCount = std::min<size_t>(count, std::thread::hardware_concurrency());
  // Destroying the threads joins them, so the call returns only when every item is done. The
  // calling thread works too: 8 items on 4 cores start three threads, and a core count of 0 starts
  // none.
  std::vector<std::jthread> threads;
  for (size_t i = 1; i < threadCount; ++i) threads.emplace_back(work);
  work();
}
