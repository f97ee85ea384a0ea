/*
 * Wraps one SQLite connection. Run takes a statement through its whole life and returns its rows
 * as JSON, and Transact puts a group of such calls between BEGIN and COMMIT. Transactions do not
 * nest, for SQLite refuses a second BEGIN.
 */
#include "server/database.h"

#include <fmt/core.h>
#include <sqlite3.h>

namespace starpath::server {
namespace {

constexpr int kBusyMilliseconds = 2000;

int Bind(sqlite3_stmt* statement, int place, const Database::Parameter& parameter) {
  if (const auto* number = std::get_if<int64_t>(&parameter)) {
    return sqlite3_bind_int64(statement, place, *number);
  }
  const auto text = std::get<std::string_view>(parameter);
  // A null pointer would mean NULL.
  const char* bytes = text.empty() ? "" : text.data();
  // SQLITE_STATIC makes SQLite use the bytes in place. They last long enough, because Run
  // finalizes the statement before the caller's arguments go away.
  return sqlite3_bind_text64(statement, place, bytes, text.size(), SQLITE_STATIC, SQLITE_UTF8);
}

Json Cell(sqlite3_stmt* statement, int column) {
  const int type = sqlite3_column_type(statement, column);
  if (type == SQLITE_NULL) return nullptr;
  if (type == SQLITE_INTEGER) return sqlite3_column_int64(statement, column);
  return reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
}

}  // namespace

Database::Database(const fs::path& file) : connection_(nullptr, sqlite3_close) {
  // Creates the file with narrow permissions before SQLite could create it with wider ones.
  // Appending leaves an existing database as it is.
  OutputFile(file, OutputFile::Mode::Append, OutputFile::Access::OwnerOnly).Close();
  sqlite3* connection = nullptr;
  const int result = sqlite3_open(file.c_str(), &connection);
  // A failed open usually yields a connection too, which must be closed and from which Check reads
  // the message.
  connection_.reset(connection);
  Check(result == SQLITE_OK);
  sqlite3_busy_timeout(connection, kBusyMilliseconds);
  Run("PRAGMA journal_mode = WAL");
}

Json Database::Run(Sql sql, std::initializer_list<Parameter> parameters) {
  sqlite3_stmt* statement = nullptr;
  Check(sqlite3_prepare_v2(connection_.get(), sql.text, -1, &statement, nullptr) == SQLITE_OK);
  const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> owner(statement, sqlite3_finalize);
  int place = 0;
  // SQLite counts parameters from 1, hence the increment before use.
  for (const Parameter& parameter : parameters) Check(Bind(statement, ++place, parameter) == SQLITE_OK);

  Json rows = Json::array();
  int result = 0;
  while ((result = sqlite3_step(statement)) == SQLITE_ROW) {
    Json& row = rows.emplace_back();
    for (int column = 0; column < sqlite3_column_count(statement); ++column) {
      // Columns with the same name would overwrite each other, so a query must name them apart.
      row[sqlite3_column_name(statement, column)] = Cell(statement, column);
    }
  }
  // The loop also ends on an error, which only this check tells from the last row.
  Check(result == SQLITE_DONE);
  return rows;
}

void Database::Transact(const std::function<void()>& work) {
  Run("BEGIN");
  try {
    work();
    Run("COMMIT");
  } catch (...) {
    // After some failures SQLite has rolled back already.
    if (!sqlite3_get_autocommit(connection_.get())) Run("ROLLBACK");
    throw;
  }
}

void Database::Check(bool succeeded) const {
  if (succeeded) return;
  throw std::runtime_error(fmt::format("Cannot use the database: {}", sqlite3_errmsg(connection_.get())));
}

}  // namespace starpath::server
