/*
 * Runs HTTP transfers on one shared libcurl multi handle, moved on by the frame loop. A transfer
 * lists itself in `running` when constructed; Poll then lets curl work, body pieces arrive through
 * Receive and Take, and Perform ends the transfers that curl reports as done. End is the one way
 * out, whether by completion, time-out or destruction. `running` and `takeUntil` are shared
 * without a lock, so transfers, Poll and Settle belong on one thread.
 */
#include "engine/http/http.h"

#include <curl/curl.h>
#include <ifaddrs.h>
#include <net/if.h>

#include <algorithm>
#include <cinttypes>

#include "engine/base/late_library.h"
#include "engine/base/time.h"
#include "engine/jobs/jobs.h"
#include "engine/log/log.h"

namespace starpath {
namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

constexpr long kReceiveBufferSize = 204'800;
constexpr size_t kLargestHeldBody = 32 * 1024 * 1024;
constexpr long kMostRedirects = 5;
// How much of a step a fast download may take.
constexpr Clock::duration kPollBudget = 6ms;

struct CurlLibrary : LateLibrary {
  CurlLibrary() : LateLibrary("libcurl.so.4") {}
  STARPATH_LATE(curl_easy_cleanup);
  STARPATH_LATE(curl_easy_escape);
  STARPATH_LATE(curl_easy_getinfo);
  STARPATH_LATE(curl_easy_header);
  STARPATH_LATE(curl_easy_init);
  STARPATH_LATE(curl_easy_pause);
  STARPATH_LATE(curl_easy_setopt);
  STARPATH_LATE(curl_easy_strerror);
  STARPATH_LATE(curl_free);
  STARPATH_LATE(curl_global_init);
  STARPATH_LATE(curl_multi_add_handle);
  STARPATH_LATE(curl_multi_cleanup);
  STARPATH_LATE(curl_multi_info_read);
  STARPATH_LATE(curl_multi_init);
  STARPATH_LATE(curl_multi_perform);
  STARPATH_LATE(curl_multi_poll);
  STARPATH_LATE(curl_multi_remove_handle);
  STARPATH_LATE(curl_slist_append);
  STARPATH_LATE(curl_slist_free_all);
  STARPATH_LATE(curl_url);
  STARPATH_LATE(curl_url_cleanup);
  STARPATH_LATE(curl_url_get);
  STARPATH_LATE(curl_url_set);
};

const CurlLibrary& Curl() {
  static const CurlLibrary library;
  return library;
}

// Not owned: a State is listed from Begin until End, which the destructor of its HttpTransfer
// calls at the latest.
std::vector<HttpTransfer::State*> running;
// Past this moment a transfer takes no more in this step, and is paused until the next one.
Clock::time_point takeUntil = Clock::time_point::max();

CURLM* Multi() {
  static const std::unique_ptr<CURLM, CURLMcode (*)(CURLM*)> multi(Curl().curl_multi_init(),
                                                                   Curl().curl_multi_cleanup);
  return multi.get();
}

}  // namespace

// curl and `running` both hold its address, so it must not move while the transfer runs;
// HttpTransfer therefore keeps it on the heap.
struct HttpTransfer::State {
  HttpRequest request;
  HttpResponse response;
  int64_t deadline = 0;
  Clock::time_point lastHeard = Clock::now();
  bool paused = false;
  std::unique_ptr<curl_slist, void (*)(curl_slist*)> headers{nullptr, Curl().curl_slist_free_all};
  // Declared after `request` and `headers`, so it is cleaned up before the strings and the list it
  // points to are freed.
  std::unique_ptr<CURL, void (*)(CURL*)> easy{Curl().curl_easy_init(),
                                              Curl().curl_easy_cleanup};  // Null once ended.

  // curl's function is variadic and converts nothing, so the value must already have the option's
  // type, hence `1L` and not `1`.
  template <class T>
  void Set(CURLoption option, T value) {
    Curl().curl_easy_setopt(easy.get(), option, value);
  }

  void Begin() {
    Set(CURLOPT_URL, request.url.c_str());
    Set(CURLOPT_PROTOCOLS_STR, "http,https");
    // A request that starts on https may not be redirected to plain http.
    Set(CURLOPT_REDIR_PROTOCOLS_STR, request.url.starts_with("http:") ? "http,https" : "https");
    Set(CURLOPT_FOLLOWLOCATION, 1L);
    Set(CURLOPT_MAXREDIRS, kMostRedirects);
    Set(CURLOPT_NOSIGNAL, 1L);
    Set(CURLOPT_QUICK_EXIT, 1L);  // Breaking off must not wait for a name lookup.
    Set(CURLOPT_BUFFERSIZE, kReceiveBufferSize);
    Set(CURLOPT_WRITEFUNCTION, &State::Receive);
    Set(CURLOPT_WRITEDATA, this);
    if (Http::IsOnThisMachine(request.url)) Set(CURLOPT_PROXY, "");
    // curl keeps this pointer without copying the form, so `request.form` must stay unchanged
    // until the transfer ends.
    if (request.form) Set(CURLOPT_POSTFIELDS, request.form->c_str());
    for (const std::string& header : request.headers) {
      // Appending returns the head of the same list, so ownership is released first; otherwise
      // reset() would free the list just extended.
      headers.reset(Curl().curl_slist_append(headers.release(), header.c_str()));
    }
    Set(CURLOPT_HTTPHEADER, headers.get());

    // Counted in game steps: a timeout of 30 seconds sets the deadline 1800 frames from now, and 0
    // leaves it unset.
    if (request.timeout > 0) deadline = Time::Frame() + Time::StepsIn(request.timeout);
    Curl().curl_multi_add_handle(Multi(), easy.get());
    running.push_back(this);
  }

  // Called before the first piece and again from End, so that a reply without a body still gets
  // its status.
  void ReadHead() {
    long status = 0;
    curl_off_t length = -1;
    Curl().curl_easy_getinfo(easy.get(), CURLINFO_RESPONSE_CODE, &status);
    Curl().curl_easy_getinfo(easy.get(), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
    response.status = static_cast<int>(status);
    if (length >= 0) response.announcedLength = length;

    curl_header* range = nullptr;
    int64_t start = 0;
    // The -1 asks for the last response after any redirects. "bytes 500-999/1234" gives a start of
    // 500, and 18 digits at most cannot overflow an int64_t.
    if (Curl().curl_easy_header(easy.get(), "Content-Range", 0, CURLH_HEADER, -1, &range) == CURLHE_OK &&
        std::sscanf(range->value, "bytes %18" SCNd64, &start) == 1) {
      response.rangeStart = start;
    }
  }

  static size_t Receive(char* data, size_t, size_t size, void* state) {
    auto& self = *static_cast<State*>(state);
    // The network library keeps the piece, and hands it over again once the transfer goes on.
    if (size > 0 && Clock::now() > takeUntil) {
      self.paused = true;
      return CURL_WRITEFUNC_PAUSE;
    }
    // Stays false if Take throws, so curl breaks the transfer off and no exception has to pass
    // through its C code.
    bool accepted = false;
    Log::Guard([&] { accepted = self.Take({data, size}); });
    return accepted ? size : CURL_WRITEFUNC_ERROR;
  }

  void GoOn() {
    // The flag is cleared before curl is called, since unpausing may deliver the held piece at
    // once and Receive may then set it again.
    if (!std::exchange(paused, false) || !easy) return;
    Curl().curl_easy_pause(easy.get(), CURLPAUSE_CONT);
  }

  bool Take(std::string_view piece) {
    lastHeard = Clock::now();
    // Comes before the piece is handed on, so that `onData` already sees the status, length and
    // range.
    if (response.status == 0) ReadHead();
    if (piece.empty()) return true;
    if (request.onData) return request.onData(response, piece);
    response.body += piece;
    // Checked after appending, so the body can pass the limit by one piece before the transfer
    // fails. Bodies that go to `onData` have no limit here.
    return response.body.size() <= kLargestHeldBody;
  }

  void End(CURLcode outcome) {
    // A second call does nothing, which the destructor relies on when the transfer has already
    // ended.
    if (!easy) return;
    ReadHead();
    if (outcome != CURLE_OK) response.failure = Curl().curl_easy_strerror(outcome);
    // The easy handle has to leave the multi handle before it is cleaned up. The response stays
    // readable afterwards.
    Curl().curl_multi_remove_handle(Multi(), easy.get());
    easy.reset();
    std::erase(running, this);
  }
};

namespace {

void Perform() {
  int unused = 0;
  Curl().curl_multi_perform(Multi(), &unused);
  while (const CURLMsg* message = Curl().curl_multi_info_read(Multi(), &unused)) {
    const auto ended =
        std::ranges::find(running, message->easy_handle, [](auto* state) { return state->easy.get(); });
    // The result is passed by value because End removes the handle, after which curl's message is
    // no longer valid.
    if (ended != running.end()) (*ended)->End(message->data.result);
  }
}

bool HeardSince(Clock::time_point moment) {
  return std::ranges::any_of(running, [=](const auto* state) { return state->lastHeard >= moment; });
}

void GoOnWithAll() {
  for (HttpTransfer::State* state : std::vector(running)) state->GoOn();
}

void WaitForNetwork(std::chrono::milliseconds atMost) {
  Curl().curl_multi_poll(Multi(), nullptr, 0, static_cast<int>(atMost.count()), nullptr);
}

}  // namespace

HttpTransfer::HttpTransfer(HttpRequest request) : state_(std::make_unique<State>()) {
  state_->request = std::move(request);
  state_->Begin();
}

HttpTransfer::~HttpTransfer() {
  state_->End(CURLE_ABORTED_BY_CALLBACK);
}

bool HttpTransfer::keepWaiting() const {
  return state_->easy != nullptr;
}

const HttpResponse& HttpTransfer::Response() const {
  return state_->response;
}

std::string Http::Escape(std::string_view text) {
  // For a length of 0 curl would measure the text itself, but a string_view need not be
  // terminated.
  if (text.empty()) return "";
  const std::unique_ptr<char, void (*)(void*)> escaped(
      Curl().curl_easy_escape(nullptr, text.data(), text.size()), Curl().curl_free);
  return escaped ? escaped.get() : throw std::length_error("The text is too long to send");
}

bool Http::IsOnThisMachine(const std::string& url) {
  const std::unique_ptr<CURLU, void (*)(CURLU*)> parts(Curl().curl_url(), Curl().curl_url_cleanup);
  char* text = nullptr;
  Curl().curl_url_set(parts.get(), CURLUPART_URL, url.c_str(), 0);
  Curl().curl_url_get(parts.get(), CURLUPART_HOST, &text, 0);
  const std::unique_ptr<char, void (*)(void*)> owned(text, Curl().curl_free);
  const std::string_view host = text ? text : "";
  // The prefix alone would not do: a host name may also begin with "127.", but its letters rule it
  // out.
  const bool numeric = host.find_first_not_of("0123456789.") == host.npos;
  return host == "localhost" || host == "[::1]" || (numeric && host.starts_with("127."));
}

Http::Reachability Http::ReachabilityOf(const std::string& url) {
  ifaddrs* first = nullptr;
  // If the interfaces cannot be listed, the network is assumed to be there rather than missing.
  if (IsOnThisMachine(url) || getifaddrs(&first) != 0) return Reachability::LocalNetwork;
  const std::unique_ptr<ifaddrs, void (*)(ifaddrs*)> interfaces(first, freeifaddrs);

  Reachability best = Reachability::None;
  for (const ifaddrs* entry = first; entry; entry = entry->ifa_next) {
    const int family = entry->ifa_addr ? entry->ifa_addr->sa_family : AF_UNSPEC;
    const bool connected = (entry->ifa_flags & (IFF_RUNNING | IFF_LOOPBACK)) == IFF_RUNNING;
    if (!connected || (family != AF_INET && family != AF_INET6)) continue;
    const bool modem = std::string_view(entry->ifa_name).starts_with("ww");
    // Relies on the enum's order: with both a modem and a cable connected, LocalNetwork wins over
    // MobileData.
    best = std::max(best, modem ? Reachability::MobileData : Reachability::LocalNetwork);
  }
  return best;
}

void Http::Prepare() {
  Jobs::Run([] { Curl().curl_global_init(CURL_GLOBAL_DEFAULT); });
}

void Http::Poll() {
  if (running.empty()) return;
  // One round takes only what the sockets hold, so more follow for as long as data keeps coming.
  const Clock::time_point start = Clock::now();
  // Set before the paused transfers go on, because unpausing can call Receive straight away.
  takeUntil = start + kPollBudget;
  GoOnWithAll();
  for (Clock::time_point round = start; round - start < kPollBudget; round = Clock::now()) {
    Perform();
    if (!HeardSince(round)) break;
    WaitForNetwork(1ms);
  }
  // Lifted again so that Settle, which has no budget, does not find each piece refused.
  takeUntil = Clock::time_point::max();
  // End erases from `running`, so the loop walks a copy.
  for (HttpTransfer::State* state : std::vector(running)) {
    if (state->deadline && Time::Frame() >= state->deadline) state->End(CURLE_OPERATION_TIMEDOUT);
  }
}

void Http::Settle(std::chrono::milliseconds patience) {
  if (running.empty()) return;
  GoOnWithAll();
  // `lastHeard` starts at construction, so a new transfer also gets the whole `patience` before it
  // counts as silent. Once `running` is empty the loop ends at once.
  for (Perform(); HeardSince(Clock::now() - patience); Perform()) WaitForNetwork(5ms);
}

}  // namespace starpath
