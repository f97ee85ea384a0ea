/*
 * Answers the app's requests with JSON envelopes of a code, a message and, on success, data.
 * Endpoints() ties paths to handlers, and Answer runs one of them: first the signature is checked,
 * then the clock, then the handler works inside a single database transaction. Handlers and their
 * helpers report a bad request by throwing Refusal, which undoes the transaction and becomes a
 * failure reply. Stars and logins go through Accounts, levels and packs through Catalogue. The
 * verification codes are not handed the database, so a rollback does not reach them.
 */
#include "server/api.h"

#include <fmt/core.h>

#include <charconv>
#include <regex>

#include "core/app/build_settings.h"
#include "engine/base/crypto.h"
#include "server/refusal.h"

namespace starpath::server {
namespace {

constexpr int64_t kClockTolerance = 15 * 60;
// The id of whoever is not logged in. All such children share it, so nothing is kept under it.
constexpr int64_t kNobody = 0;
constexpr int kLastCourse = 200;
constexpr int kMostStars = 3;
constexpr int64_t kReportsKept = 200;
constexpr int64_t kLongestReportText = 4000;

Json Success(Json data = "success", const char* message = "") {
  return {{"code", 0}, {"msg", message}, {"data", std::move(data)}};
}

Json Failure(Fault fault, const char* message) {
  return {{"code", fault}, {"msg", message}};
}

Json ListOf(int64_t id, Json records) {
  Json reply = Success(std::move(records));
  reply["memberid"] = id;
  return reply;
}

void Demand(bool holds, const char* message = "请求的内容有误") {
  if (!holds) throw Refusal(Fault::BadValue, message);
}

// Both ends of the range are allowed. The type is tested first, so null, text and a fraction such
// as 2.0 are refused whatever their value.
int64_t Within(const Json& number, int least, int most) {
  Demand(number.is_number_integer() && number >= least && number <= most);
  return number;
}

void CheckSignature(const Request& request) {
  constexpr std::string_view kMark = "&sign=";
  // The last mark counts, and everything behind it is taken as the signature, so `sign` has to be
  // the final parameter and cannot be the only one. For "/index/time.html?time=5&sign=X", X must
  // equal the MD5 of "/index/time.html?time=5" with the salt appended.
  const size_t mark = request.url.rfind(kMark);
  if (mark == std::string::npos || request.url.substr(mark + kMark.size()) !=
                                       Md5(request.url.substr(0, mark).append(BuildSettings::kSignSalt))) {
    throw Refusal(Fault::BadSignature, "请求的签名有误");
  }
}

void CheckTime(const Request& request) {
  const int64_t time = request.Number("time");
  // Both limits still pass: when the server's clock says 10,000, times from 9,100 to 10,900 are
  // accepted.
  if (time < request.now - kClockTolerance || time > request.now + kClockTolerance) {
    throw Refusal(Fault::BadTime, "设备的时间不准，请重新打开应用");
  }
}

// The whole text must be a 1 and ten more digits. SendCode relies on that length when it prints
// the first three and the last four digits and masks the four between.
std::string MobileOf(const Request& request) {
  static const std::regex kForm("1[0-9]{10}");
  std::string mobile = request.Text("mobile");
  Demand(std::regex_match(mobile, kForm), "请输入正确的手机号码");
  return mobile;
}

// Seventeen digits and their check character (ISO 7064, MOD 11-2).
bool IsIdentityNumber(const std::string& text) {
  static const std::regex kForm("[0-9]{17}[0-9Xx]");
  if (!std::regex_match(text, kForm)) return false;
  int sum = 0;
  // Doubling the sum before adding each digit gives every place its weight without a table, and X
  // counts as 10. Sixteen zeros, a 1 and an X pass: the sum is 1 after the seventeenth digit, then
  // 1 * 2 + 10 = 12, which leaves 1. The form check has let through no other letters, so `sign >
  // '9'` can only mean X or x.
  for (const char sign : text) sum = (sum * 2 + (sign > '9' ? 10 : sign - '0')) % 11;
  return sum == 1;
}

}  // namespace

std::string Request::Text(const std::string& name) const {
  // A multimap keeps equal keys in the order of their insertion, so a value from the query wins
  // over one of the same name from the form.
  const auto [first, end] = values.equal_range(name);
  return first == end ? "" : first->second;
}

int64_t Request::Number(const std::string& name) const {
  const std::string text = Text(name);
  int64_t number = 0;
  // from_chars skips no spaces and takes no plus sign, and the test of `end` refuses leftovers as
  // in "12a". An absent value arrives as empty text and is refused too, as is a number too large
  // for 64 bits.
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  Demand(error == std::errc() && end == text.data() + text.size());
  return number;
}

// The table is built on the first call and not changed afterwards, so references to its entries
// stay valid while the program runs. As a member of Api it may name the private handlers.
const std::vector<Api::Endpoint>& Api::Endpoints() {
  using enum Endpoint::Method;
  static const std::vector<Endpoint> kEndpoints = {
      {Get, "/index/time.html", &Api::Time},
      {Get, "/config/system.html", &Api::Settings},
      {Get, "/other/appupdate.html", &Api::Versions},
      {Post, "/collect/exception.html", &Api::KeepReport},
      {Post, "/other/anonystat.html", &Api::DropStatistics},
      {Get, "/res/scene.html", &Api::Levels},
      {Get, "/res/all.html", &Api::Packs},
      {Get, "/res/uptime.html", &Api::Stamps},
      {Get, "/member/vcode.html", &Api::SendCode},
      {Get, "/member/login.html", &Api::LogIn},
      {Get, "/member/verify.html", &Api::VerifyToken},
      {Get, "/member/info.html", &Api::PublicRecord},
      {Get, "/member/bind.html", &Api::BindMobile},
      {Post, "/member/idenAuth.html", &Api::Certify},
      {Get, "/member/learnInfo.html", &Api::Lessons},
      {Get, "/member/learnInfoModule.html", &Api::Modules},
      {Get, "/member/submitLearnInfo.html", &Api::RaiseLesson},
      {Post, "/member/submitLearnInfoModule.html", &Api::RaiseModules},
  };
  return kEndpoints;
}

Api::Api(Database& database, Catalogue& catalogue, Policy policy)
    : database_(database), catalogue_(catalogue), policy_(std::move(policy)), accounts_(database) {
  // Accounts has made its own tables by now, while the members were initialised. Reports are
  // written by this class itself.
  database_.Run("CREATE TABLE IF NOT EXISTS reports (time INTEGER, member INTEGER, title, detail, device)");
}

// The text of a Refusal is meant for the app. That of another exception goes to the console, and
// the app gets only a general message.
Json Api::Answer(const Endpoint& endpoint, const Request& request) try {
  CheckSignature(request);
  // That is the request by which a wrong clock gets corrected.
  if (endpoint.answer != &Api::Time) CheckTime(request);
  Json reply;
  // The reply is held back until the transaction has ended. If the COMMIT fails, that throws as
  // well, and no success is reported for changes that were not kept.
  database_.Transact([&] { reply = (this->*endpoint.answer)(request); });
  return reply;
} catch (const Refusal& refusal) {
  return Failure(refusal.fault, refusal.what());
} catch (const std::exception& error) {
  fmt::print(stderr, "starpath-server: {}: {}\n", endpoint.path, error.what());
  return Failure(Fault::Internal, "服务器出错了，请稍后再试");
}

Json Api::Time(const Request& request) {
  return Success(request.now);
}

Json Api::Settings(const Request&) {
  return Success({{"auditing", policy_.storeReview ? 1 : 0},
                  {"kefu_qq", ""},
                  {"wx_appid", ""},
                  {"wx_appsecret", ""},
                  {"anonymous_stat_module", "0"}});
}

Json Api::Versions(const Request&) {
  Json versions = Json::array();
  // An empty list tells the app that there is nothing to update to.
  if (!policy_.newVersion.empty()) {
    versions.push_back({{"version", policy_.newVersion},
                        {"content", fmt::format("星星小路有新版本 {} 啦，快来更新吧！", policy_.newVersion)},
                        {"file_url", policy_.updateUrl},
                        {"force_update", policy_.forceUpdate}});
  }
  return Success(versions);
}

Json Api::KeepReport(const Request& request) {
  const auto text = [&](const char* name) { return request.Text(name).substr(0, kLongestReportText); };
  database_.Run("INSERT INTO reports VALUES (?, ?, ?, ?, ?)",
                {request.now, request.Number("memberid"), text("title"), text("detail"), text("devinfo")});
  // This must directly follow the insert, whose rowid it uses. When report 201 comes in, rowids up
  // to 1 are deleted and 2 to 201 remain, which makes 200.
  database_.Run("DELETE FROM reports WHERE rowid <= last_insert_rowid() - ?", {kReportsKept});
  return Success();
}

Json Api::DropStatistics(const Request&) {
  return Success();
}

Json Api::Levels(const Request&) {
  return Success(catalogue_.Levels());
}

Json Api::Packs(const Request&) {
  return Success(catalogue_.Packs());
}

Json Api::Stamps(const Request& request) {
  return Success(catalogue_.Stamps(request.now));
}

Json Api::SendCode(const Request& request) {
  const std::string mobile = MobileOf(request);
  // The console stands in for the parent's phone.
  fmt::print("Verification code (验证码) for {}****{}: {}\n", mobile.substr(0, 3), mobile.substr(7),
             codes_.Issue(mobile, request.now));
  return Success();
}

// The shared gate of LogIn and BindMobile: the number is returned only if the code sent along with
// it can be redeemed.
std::string Api::ProvedMobile(const Request& request) {
  std::string mobile = MobileOf(request);
  if (!codes_.Redeem(mobile, request.Text("vcode"), request.now)) {
    throw Refusal(Fault::BadCode, "验证码不正确或已失效");
  }
  return mobile;
}

Json Api::User(int64_t id, std::string_view token) {
  Json user = accounts_.Record(id);
  user["token"] = token;
  // The enum is written as its number, 0 for Off, 1 for Offered and 2 for Required, so reordering
  // the enumerators would change what the app reads.
  user["config_certification"] = policy_.realName;
  return user;
}

Json Api::LogIn(const Request& request) {
  const std::string type = request.Text("type");
  int64_t id = kNobody;
  if (type == "mobile") {
    id = accounts_.OfMobile(ProvedMobile(request));
  } else if (type == "guest") {
    // Without this, guests that send no device id would all land in one shared account.
    Demand(!request.Text("devid").empty());
    id = accounts_.OfDevice(request.Text("devid"));
  } else {
    throw Refusal(Fault::Unsupported, "服务器不支持这种登录方式，请用手机号码登录");
  }
  return Success(User(id, accounts_.NewToken(id)));
}

Json Api::VerifyToken(const Request& request) {
  const int64_t id = request.Number("user_id");
  const std::string token = request.Text("token");
  // The token must belong to this very account. It is then sent back as it came, and no new one is
  // made.
  if (!accounts_.HasToken(id, token)) throw Refusal(Fault::BadToken, "登录已失效，请重新登录");
  return Success(User(id, token));
}

// The caller has proved nothing, and so learns neither a token nor the number.
Json Api::PublicRecord(const Request& request) {
  Json user = User(request.Number("id"), "");
  // Record fills in the number, so it can only be blanked afterwards.
  user["mobile"] = "";
  return Success(user);
}

Json Api::BindMobile(const Request& request) {
  const int64_t asking = request.Number("id");
  // The result may differ from `asking`: if the number already belongs to another account, the
  // caller is moved to that one. Token, record and lessons below must therefore use `id`.
  const int64_t id = accounts_.Bind(asking, ProvedMobile(request));
  Json user = User(id, accounts_.NewToken(id));
  user["learnInfos"] = accounts_.Lessons(id);
  return Success(user);
}

// There is no register to ask, so only the form of the number is checked. Neither it nor the name is kept.
Json Api::Certify(const Request& request) {
  Demand(!request.Text("realname").empty(), "请输入真实姓名");
  Demand(IsIdentityNumber(request.Text("idNo")), "身份证号码不正确");
  accounts_.Certify(request.Number("id"));
  return Success("success", "SUCCESS");
}

Json Api::Lessons(const Request& request) {
  const int64_t id = request.Number("id");
  // Accounts would refuse kNobody as an unknown account; a child who is not logged in gets an
  // empty list instead.
  return ListOf(id, id == kNobody ? Json::array() : accounts_.Lessons(id));
}

Json Api::Modules(const Request& request) {
  const int64_t id = request.Number("id");
  return ListOf(id, id == kNobody ? Json::array() : accounts_.Modules(id));
}

Json Api::RaiseLesson(const Request& request) {
  const int64_t id = request.Number("id");
  // Answers before course and stars are read, so they go unchecked for a child who is not logged
  // in.
  if (id == kNobody) return Success();
  accounts_.RaiseLesson(id, Within(request.Number("course"), 1, kLastCourse),
                        Within(request.Number("star"), 0, kMostStars));
  return Success();
}

Json Api::RaiseModules(const Request& request) {
  const int64_t id = request.Number("id");
  if (id == kNobody) return Success();
  // Copying a value recurses, so one that is nested without end would overflow the stack.
  const auto shallow = [](int depth, Json::parse_event_t, Json&) {
    // The array is at depth 0, its records at 1 and their keys and values at 2, so a proper list
    // just fits. What lies inside a deeper array or object is at 3 and ends the parsing with a
    // Refusal.
    Demand(depth <= 2);
    return true;
  };
  // Without exceptions, malformed text gives a discarded value, which is no array. The next line
  // then refuses it as a bad value, where a parse error would be answered as a fault of the
  // server.
  Json records = Json::parse(request.Text("progress"), shallow, /*allow_exceptions=*/false);
  Demand(records.is_array());
  for (Json& record : records) {
    Demand(record.is_object());
    // On an object that is not const, [] adds a missing key with null, which Within refuses. A bad
    // record also undoes the ones before it, since they share the transaction.
    const int64_t course = Within(record["Course"], 1, kLastCourse);
    // Only the known names are read, so other keys are ignored. A module that is absent counts as
    // 0, which cannot lower what is stored.
    for (const char* module : Accounts::kModules) {
      accounts_.RaiseModule(id, course, module,
                            record.contains(module) ? Within(record[module], 0, kMostStars) : 0);
    }
  }
  return Success();
}

}  // namespace starpath::server
