/*
 * Keeps accounts, login tokens and stars in three SQLite tables. A device or a mobile number leads
 * to its account, which is made at first sight. Device names and tokens are stored as SHA-256
 * digests and found again by hashing what the caller presents. Several methods take more than one
 * statement and open no transaction themselves, so they count on the caller to wrap them in one,
 * as Api::Answer does.
 */
#include "server/accounts.h"

#include <limits>

#include "engine/base/crypto.h"
#include "server/refusal.h"
#include "server/secrets.h"

namespace starpath::server {
namespace {

// With the upper bound in Create, this gives ids of nine or ten digits that fit a signed 32-bit
// integer.
constexpr int64_t kLeastId = 100'000'000;
constexpr int64_t kMostAccounts = 10'000;
constexpr int64_t kTokensPerAccount = 20;
constexpr size_t kTokenSize = 32;
// Stands in the place of a module's name for the level as a whole.
constexpr std::string_view kWholeLesson = "";

}  // namespace

Accounts::Accounts(Database& database) : database_(database) {
  // SQLite lets a UNIQUE column hold many NULLs, so accounts without a number or a device can
  // stand side by side.
  database_.Run(R"(CREATE TABLE IF NOT EXISTS accounts (
      id INTEGER PRIMARY KEY, mobile TEXT UNIQUE, device_digest TEXT UNIQUE, certified INTEGER DEFAULT 0))");
  database_.Run("CREATE TABLE IF NOT EXISTS tokens (account INTEGER, digest TEXT)");
  database_.Run(R"(CREATE TABLE IF NOT EXISTS stars (
      account INTEGER, course INTEGER, module TEXT, star INTEGER, PRIMARY KEY (account, course, module)))");
}

// Most requests name their account by its id alone, so ids are drawn at random rather than counted.
int64_t Accounts::Create() {
  // With 9,999 accounts one more is made; with 10,000 the request is refused.
  if (database_.Run("SELECT count(*) AS count FROM accounts")[0]["count"] >= kMostAccounts) {
    throw Refusal(Fault::TooOften, "服务器上的账号已满");
  }
  while (true) {
    const int64_t id = SecretNumber(kLeastId, std::numeric_limits<int32_t>::max());
    // An id that is taken makes the insert do nothing and return no row, and the loop draws
    // another. Few draws are needed, as at most 10,000 ids out of some two billion are in use.
    if (!database_.Run("INSERT OR IGNORE INTO accounts (id) VALUES (?) RETURNING id", {id}).empty())
      return id;
  }
}

int64_t Accounts::OfDevice(std::string_view device) {
  const std::string digest = Sha256(device);
  const Json known = database_.Run("SELECT id FROM accounts WHERE device_digest = ?", {digest});
  if (!known.empty()) return known[0]["id"];
  const int64_t id = Create();
  database_.Run("UPDATE accounts SET device_digest = ? WHERE id = ?", {digest, id});
  return id;
}

int64_t Accounts::OfMobile(std::string_view mobile) {
  const std::optional<int64_t> owner = OwnerOf(mobile);
  // A new account has no number yet, so Bind cannot refuse it.
  return owner ? *owner : Bind(Create(), mobile);
}

std::optional<int64_t> Accounts::OwnerOf(std::string_view mobile) {
  const Json known = database_.Run("SELECT id FROM accounts WHERE mobile = ?", {mobile});
  if (known.empty()) return std::nullopt;
  return known[0]["id"].get<int64_t>();
}

int64_t Accounts::Bind(int64_t id, std::string_view mobile) {
  // An account that already has the number wins. `id` is then neither checked nor changed, and its
  // stars are not carried over.
  if (const std::optional<int64_t> owner = OwnerOf(mobile)) return *owner;
  // The caller has proved only the number. If that could replace another, an id would be enough to take over.
  if (Record(id)["guest"] == 0) throw Refusal(Fault::Unsupported, "这个账号已经绑定了别的手机号码");
  // Clearing the digest cuts the device loose: its next guest login makes a new account instead of
  // entering the one that now belongs to a number.
  database_.Run("UPDATE accounts SET mobile = ?, device_digest = NULL WHERE id = ?", {mobile, id});
  return id;
}

void Accounts::Certify(int64_t id) {
  // An UPDATE that matches no row succeeds silently, so a missing account has to be caught first.
  Require(id);
  database_.Run("UPDATE accounts SET certified = 1 WHERE id = ?", {id});
}

void Accounts::Require(int64_t id) {
  if (database_.Run("SELECT id FROM accounts WHERE id = ?", {id}).empty()) {
    throw Refusal(Fault::NoAccount, "账号不存在，请重新登录");
  }
}

Json Accounts::Record(int64_t id) {
  Require(id);
  // The nickname ends in the last four digits of the id, so 123456789 gives 小星星6789. `guest` is 1
  // while there is no number, which Bind relies on.
  return database_.Run(R"(
      SELECT id, '小星星' || substr(id, -4) AS nickname, '' AS avatar, mobile IS NULL AS guest, 0 AS sex,
             coalesce(mobile, '') AS mobile, 0 AS medal, certified AS certification
      FROM accounts WHERE id = ?)",
                       {id})[0];
}

std::string Accounts::NewToken(int64_t id) {
  std::string token = ToHex(SecretRandomBytes(kTokenSize));
  database_.Run("INSERT INTO tokens VALUES (?, ?)", {id, Sha256(token)});
  // LIMIT -1 means no limit, so the inner query skips the newest 20 rows and yields the rest. With
  // 21 tokens the oldest one goes.
  database_.Run(R"(DELETE FROM tokens WHERE rowid IN (
      SELECT rowid FROM tokens WHERE account = ? ORDER BY rowid DESC LIMIT -1 OFFSET ?))",
                {id, kTokensPerAccount});
  return token;
}

bool Accounts::HasToken(int64_t id, std::string_view token) {
  return !database_.Run("SELECT 1 FROM tokens WHERE account = ? AND digest = ?", {id, Sha256(token)}).empty();
}

void Accounts::RaiseLesson(int64_t id, int64_t course, int64_t stars) {
  RaiseModule(id, course, kWholeLesson, stars);
}

void Accounts::RaiseModule(int64_t id, int64_t course, std::string_view module, int64_t stars) {
  Require(id);
  // The primary key of account, course and module sets off the conflict. A stored 2 stays 2 when 1
  // arrives and becomes 3 when 3 does.
  database_.Run(
      "INSERT INTO stars VALUES (?, ?, ?, ?) ON CONFLICT DO UPDATE SET star = max(star, excluded.star)",
      {id, course, module, stars});
}

Json Accounts::Lessons(int64_t id) {
  Require(id);
  return database_.Run("SELECT course, star FROM stars WHERE account = ? AND module = ? ORDER BY course",
                       {id, kWholeLesson});
}

Json Accounts::Modules(int64_t id) {
  Require(id);
  Json records = Json::array();
  for (const Json& row : database_.Run(
           "SELECT * FROM stars WHERE account = ? AND module != ? ORDER BY course", {id, kWholeLesson})) {
    // Sorting by course puts the rows of one course together, so a look at the last record is
    // enough. Rows (1, Learn, 2), (1, Sing, 3) and (2, Learn, 1) become two records, the first
    // with both Learn and Sing.
    if (records.empty() || records.back()["Course"] != row["course"]) {
      records.push_back({{"Course", row["course"]}});
    }
    records.back()[row["module"].get<std::string>()] = row["star"];
  }
  return records;
}

}  // namespace starpath::server
