// One run of the packer: the sources that no step has taken yet, the files made so far, and what
// went wrong. A broken source spoils only its own task, so that one run reports them all.
#pragma once

#include <functional>
#include <map>
#include <mutex>
#include <set>

#include "packer/cache.h"
#include "packer/source.h"

class Packing {
 public:
  Packing(const std::filesystem::path& assets, Cache& cache);

  Cache& GetCache() { return m_cache; }

  // Hands over the sources whose paths begin and end so, in order of path.
  std::vector<Source> Take(std::string_view prefix, std::string_view suffix);

  // Notes the error if the task throws one.
  void Attempt(const std::function<void()>& task);

  // Attempts the task for every item, on all cores.
  template <class Items, class Task>
  void InParallel(Items&& items, const Task& task) {
    RunInParallel(items.size(), [&](size_t i) { task(items[i]); });
  }

  void AddOutput(const std::string& path, std::string contents);
  const std::map<std::string, std::string>& Outputs() const { return m_outputs; }
  const std::set<std::string>& Errors() const { return m_errors; }

 private:
  void RunInParallel(size_t count, const std::function<void(size_t)>& task);

  Cache& m_cache;
  std::vector<Source> m_sources;
  std::mutex m_mutex;
  std::map<std::string, std::string> m_outputs;
  std::set<std::string> m_errors;
};
