// A thin front for SQLite, for texts only. Every failure is a Database::Error, and a transaction
// that is still open when the database closes is rolled back.
#pragma once

#include <chrono>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

struct sqlite3;

class Database {
 public:
  struct Error : std::runtime_error {
    Error(const std::string& message, bool damage) : runtime_error(message), isDamage(damage) {}

    // The file's contents are at fault, and not a lock, the disk or a permission.
    bool isDamage;
  };

  using Row = std::vector<std::string>;

  // Makes the file if it is missing. `patience` is how long to wait for another process's lock.
  Database(const std::string& path, std::chrono::milliseconds patience);

  // Runs one statement, with an argument for each "?".
  std::vector<Row> Run(const char* sql, std::initializer_list<std::string_view> arguments = {});

 private:
  void Check(int result) const;

  std::unique_ptr<sqlite3, int (*)(sqlite3*)> m_connection;
};
