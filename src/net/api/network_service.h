#pragma once

#include <functional>
#include <string>

#include "engine/routine/routine.h"
#include "net/api/form.h"

namespace starpath {

struct HttpResponse;

// An endpoint of the server, with its own parameters.
struct ApiUrl {
  std::string path;  // Below AppConst::ApiHost.
  Form query = {};

  // The full address: as it is signed, and as it is sent.
  std::string Text() const;
  std::string Encoded() const;
};

// The one way to the server. Each request is stamped with the server's time, signed, and answered exactly
// once, unless its routine is stopped first. Nothing is retried.
namespace NetworkService {

// With `ok`, a reply of whatever status arrived and `text` is its body. Otherwise it is a message for the
// user.
using Callback = std::function<void(bool ok, const std::string& text)>;

inline constexpr float kTimeoutSeconds = 30;

// A signed GET.
Routine CallAPI(ApiUrl url, Callback callback);
// A signed POST. The signature covers the address but not the form.
Routine PostAPI(ApiUrl url, Form form, Callback callback);
// A plain GET of an address as it stands.
Routine CallThirdAPI(std::string url, Callback callback);

// The server's clock, as far as it is known, in Unix seconds.
int64_t GetTime();
std::string GetSign(std::string url, int64_t time);
std::string GetErrMsg(int64_t errCode);

// The platform and the version, which every request carries.
Form GetGlobalParam();
void AddPostGlobalParam(Form& form);

bool IsResponseValid(const HttpResponse& response);

}  // namespace NetworkService
}  // namespace starpath
