#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/files.h"
#include "engine/routine/routine.h"

namespace starpath {

struct HttpResponse {
  // Why no whole reply arrived; empty when one did, whatever its status. Never holds the address's query.
  std::string failure;
  int status = 0;  // 0 until a reply begins.
  std::optional<int64_t> announcedLength;
  std::optional<int64_t> rangeStart;  // Of a partial reply.
  Bytes body;

  bool Arrived() const { return failure.empty(); }
  bool Succeeded() const { return Arrived() && status / 100 == 2; }
};

struct HttpRequest {
  std::string url;                        // http or https, already escaped. Certificates are verified.
  std::optional<Bytes> form = {};         // A URL-encoded form, which makes this a POST.
  std::vector<std::string> headers = {};  // Each as "Name: value".
  float timeout = 0;                      // For the whole transfer, in seconds of the game; 0 for none.
  // Takes the body piece by piece, rather than the response holding it; false breaks the transfer off.
  // It runs inside the network library, so it must neither start nor destroy a transfer.
  std::function<bool(const HttpResponse& soFar, std::string_view piece)> onData = {};
};

// A request under way. It moves on a little in each step and never holds a frame; destroying it breaks it
// off. Awaiting it resumes when it has ended:
//
//   const HttpTransfer transfer({.url = url, .timeout = 30});
//   co_await transfer;
class HttpTransfer : public Wait {
 public:
  explicit HttpTransfer(HttpRequest request);
  ~HttpTransfer() override;

  bool keepWaiting() const override;
  const HttpResponse& Response() const;

  struct State;

 private:
  std::unique_ptr<State> state_;
};

namespace Http {

// Percent-encodes everything but letters, digits and "-._~".
std::string Escape(std::string_view text);

bool IsOnThisMachine(const std::string& url);

enum class Reachability { None, MobileData, LocalNetwork };
// By the machine's interfaces alone. A server on this machine is always within reach.
Reachability ReachabilityOf(const std::string& url);

// For the frame loop. Prepare loads the network library on a worker, ahead of the first request.
void Prepare();
void Poll();
// For a virtual clock, which would otherwise race past every time-out: blocks until each transfer has
// either ended or been silent for `patience` of real time.
void Settle(std::chrono::milliseconds patience);

}  // namespace Http
}  // namespace starpath
