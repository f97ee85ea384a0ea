#pragma once

#include <array>
#include <optional>

#include "server/database.h"

namespace starpath::server {

// The accounts with their tokens and stars. An id that no account has is a Refusal.
class Accounts {
 public:
  // The keys of a module record, beside "Course".
  static constexpr std::array kModules = {"Learn", "Recognize", "Creator", "Sing", "Draw", "Game", "Exam"};

  explicit Accounts(Database& database);

  // These two make the account if there is none yet.
  int64_t OfDevice(std::string_view device);
  int64_t OfMobile(std::string_view mobile);
  // The account that has the number afterwards: the one that had it before, or else `id`.
  int64_t Bind(int64_t id, std::string_view mobile);
  void Certify(int64_t id);
  // As the app reads it, but without a token.
  Json Record(int64_t id);

  // Earlier tokens stay valid, for the family's other devices.
  std::string NewToken(int64_t id);
  bool HasToken(int64_t id, std::string_view token);

  // Stars only rise.
  void RaiseLesson(int64_t id, int64_t course, int64_t stars);
  void RaiseModule(int64_t id, int64_t course, std::string_view module, int64_t stars);
  Json Lessons(int64_t id);
  Json Modules(int64_t id);

 private:
  int64_t Create();
  std::optional<int64_t> OwnerOf(std::string_view mobile);
  void Require(int64_t id);

  Database& database_;
};

}  // namespace starpath::server
