#pragma once

#include <functional>
#include <initializer_list>
#include <memory>
#include <variant>

#include "engine/base/files.h"
#include "engine/base/json.h"

struct sqlite3;

namespace starpath::server {

// An SQLite file that only its owner can read. For one thread at a time; every failure throws.
class Database {
 public:
  // The text of a statement. It must be a constant, so that values can only get in as parameters.
  struct Sql {
    consteval Sql(const char* text) : text(text) {}
    const char* text;
  };
  using Parameter = std::variant<int64_t, std::string_view>;

  explicit Database(const fs::path& file);

  // The rows of the result, each an object keyed by the names of the columns.
  Json Run(Sql sql, std::initializer_list<Parameter> parameters = {});
  // Keeps all of the changes that `work` makes or, if it throws, none.
  void Transact(const std::function<void()>& work);

 private:
  void Check(bool succeeded) const;

  std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection_;
};

}  // namespace starpath::server
