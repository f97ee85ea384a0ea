#pragma once

#include <map>

#include "server/accounts.h"
#include "server/catalogue.h"
#include "server/secrets.h"

namespace starpath::server {

// What the server asks of the app. Each leads to screens that are not shown otherwise.
struct Policy {
  enum class RealName { Off, Offered, Required };

  bool storeReview = false;
  RealName realName = RealName::Off;
  std::string newVersion;  // Empty for none.
  std::string updateUrl;
  bool forceUpdate = false;
};

struct Request {
  std::string url;                                 // Whole and unescaped, as it was signed.
  std::multimap<std::string, std::string> values;  // Of the query, then of the form.
  int64_t now = 0;                                 // Unix seconds.

  // The first value of that name, or the empty text.
  std::string Text(const std::string& name) const;
  // Throws Refusal for anything but a whole number.
  int64_t Number(const std::string& name) const;
};

// The endpoints that the app calls, apart from HTTP. For one thread at a time.
class Api {
 public:
  struct Endpoint {
    enum class Method { Get, Post };

    Method method;
    const char* path;
    Json (Api::*answer)(const Request&);
  };
  static const std::vector<Endpoint>& Endpoints();

  Api(Database& database, Catalogue& catalogue, Policy policy);

  // The reply's envelope, whatever goes wrong. A request that fails changes nothing that is stored.
  Json Answer(const Endpoint& endpoint, const Request& request);

 private:
  Json Time(const Request& request);
  Json Settings(const Request& request);
  Json Versions(const Request& request);
  Json KeepReport(const Request& request);
  Json DropStatistics(const Request& request);

  Json Levels(const Request& request);
  Json Packs(const Request& request);
  Json Stamps(const Request& request);

  Json SendCode(const Request& request);
  Json LogIn(const Request& request);
  Json VerifyToken(const Request& request);
  Json PublicRecord(const Request& request);
  Json BindMobile(const Request& request);
  Json Certify(const Request& request);

  Json Lessons(const Request& request);
  Json Modules(const Request& request);
  Json RaiseLesson(const Request& request);
  Json RaiseModules(const Request& request);

  std::string ProvedMobile(const Request& request);
  Json User(int64_t id, std::string_view token);

  Database& database_;
  Catalogue& catalogue_;
  Policy policy_;
  Accounts accounts_;
  VerificationCodes codes_;
};

}  // namespace starpath::server
