/*
 * Opens a SQLite connection and runs single statements on it, collecting all result rows as
 * strings. SQLite's result codes pass through Check, which turns a failure into an Error.
 * Connection and statement each have an owner that releases them when that happens.
 */
#include "engine/io/database.h"

#include <sqlite3.h>

namespace {

Database::Row ReadRow(sqlite3_stmt* statement) {
  Database::Row row;
  for (int i = 0; i < sqlite3_column_count(statement); ++i) {
    // The blob is asked for before its size, the order SQLite advises. A NULL column has no bytes
    // and reads as an empty string.
    const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement, i));
    row.emplace_back(bytes, bytes + sqlite3_column_bytes(statement, i));
  }
  return row;
}

}  // namespace

Database::Database(const std::string& path, std::chrono::milliseconds patience)
    : m_connection(nullptr, sqlite3_close) {
  sqlite3* connection = nullptr;
  const int result = sqlite3_open(path.c_str(), &connection);
  // SQLite usually hands over a connection even when opening fails. It is owned before the check,
  // so that it supplies the message and is then closed.
  m_connection.reset(connection);
  Check(result);
  sqlite3_busy_timeout(connection, static_cast<int>(patience.count()));
}

std::vector<Database::Row> Database::Run(const char* sql,
                                         std::initializer_list<std::string_view> arguments) {
  sqlite3_stmt* statement = nullptr;
  Check(sqlite3_prepare_v2(m_connection.get(), sql, -1, &statement, nullptr));
  const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> owner(statement, sqlite3_finalize);

  int position = 0;
  for (const std::string_view text : arguments) {
    // Parameters count from 1. SQLITE_STATIC makes no copy, which works because the arguments
    // outlive the statement.
    Check(sqlite3_bind_text64(statement, ++position, text.data(), text.size(), SQLITE_STATIC,
                              SQLITE_UTF8));
  }

  std::vector<Row> rows;
  int result;
  while ((result = sqlite3_step(statement)) == SQLITE_ROW) rows.push_back(ReadRow(statement));
  // SQLITE_DONE passes; any other end of the loop throws, and the rows read so far are lost.
  Check(result);
  return rows;
}

void Database::Check(int result) const {
  if (result == SQLITE_OK || result == SQLITE_DONE) return;
  // Our own statements are sound, so the plain error means a file of another format or layout.
  const bool isDamage =
      result == SQLITE_CORRUPT || result == SQLITE_NOTADB || result == SQLITE_ERROR;
  throw Error(sqlite3_errmsg(m_connection.get()), isDamage);
}
