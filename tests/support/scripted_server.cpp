/*
 * Accepts loopback connections on a thread of its own and serves them one at a time: it reads a
 * request, records it, asks the script for a reply and sends the raw bytes. The mutex guards the
 * script and the recorded requests, which the test's thread shares with the server's.
 */
#include "support/scripted_server.h"

#include <arpa/inet.h>
#include <fmt/core.h>
#include <sys/socket.h>
#include <unistd.h>

#include <optional>
#include <sstream>

namespace starpath {
namespace {

std::optional<ScriptedServer::Request> ReadRequest(int connection) {
  ScriptedServer::Request request;
  char next = 0;
  // One byte at a time, so that reading stops exactly at the blank line and the body is left for
  // the sized read below.
  while (!request.head.ends_with("\r\n\r\n")) {
    if (recv(connection, &next, 1, 0) != 1) return {};
    if (request.head.empty() && !std::isupper(next)) return {};
    request.head += next;
  }
  std::istringstream(request.head) >> request.method >> request.target;
  // The leading zero turns a missing header into "0", an empty body, and makes "12" into "012",
  // which is still 12 in base ten.
  request.body.resize(std::stoul("0" + request.Header("Content-Length")));
  if (!request.body.empty()) recv(connection, request.body.data(), request.body.size(), MSG_WAITALL);
  return request;
}

}  // namespace

std::string ScriptedServer::Request::Header(const std::string& name) const {
  // The line break in front keeps the name from matching in the middle of another header's. The
  // case has to match too.
  const std::string label = "\r\n" + name + ": ";
  if (head.find(label) == head.npos) return "";
  const size_t start = head.find(label) + label.size();
  return head.substr(start, head.find('\r', start) - start);
}

ScriptedServer::Reply ScriptedServer::Reply::Of(const std::string& body, int status,
                                                const std::string& headers) {
  return {fmt::format("HTTP/1.1 {} Scripted\r\nConnection: close\r\nContent-Length: {}\r\n{}\r\n{}", status,
                      body.size(), headers, body)};
}

ScriptedServer::ScriptedServer(Script script)
    : listener_(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)), script_(std::move(script)) {
  sockaddr_in place{};
  place.sin_family = AF_INET;
  place.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  auto* raw = reinterpret_cast<sockaddr*>(&place);
  socklen_t size = sizeof place;
  // Port 0 lets the system pick a free one, and getsockname then writes the port it picked into
  // `place`.
  if (bind(listener_, raw, size) || listen(listener_, SOMAXCONN) || getsockname(listener_, raw, &size)) {
    throw std::runtime_error("There is no free port");
  }
  address_ = fmt::format("http://127.0.0.1:{}/", ntohs(place.sin_port));
  thread_ = std::thread(&ScriptedServer::Serve, this);
}

ScriptedServer::~ScriptedServer() {
  // Wakes the blocked accept4 with an error, so that Serve can return. The descriptor is closed
  // only after the join, when the thread no longer uses it.
  shutdown(listener_, SHUT_RDWR);
  thread_.join();
  close(listener_);
}

void ScriptedServer::SetScript(Script script) {
  const std::lock_guard lock(mutex_);
  script_ = std::move(script);
}

void ScriptedServer::AlwaysSay(const Reply& reply) {
  SetScript([reply](const Request&) { return reply; });
}

std::vector<ScriptedServer::Request> ScriptedServer::Requests() const {
  const std::lock_guard lock(mutex_);
  return requests_;
}

void ScriptedServer::Serve() {
  // A client that a test has stopped stepping must not hold the server for good.
  constexpr timeval kPatience{.tv_sec = 5, .tv_usec = 0};
  std::vector<int> stalled;
  for (int connection; (connection = accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC)) >= 0;) {
    for (const int limit : {SO_RCVTIMEO, SO_SNDTIMEO})
      setsockopt(connection, SOL_SOCKET, limit, &kPatience, sizeof kPatience);
    Reply reply;
    if (const std::optional<Request> request = ReadRequest(connection)) {
      // Held while the script runs, so a script must not call SetScript or Requests on its own
      // server: the mutex is not recursive.
      const std::lock_guard lock(mutex_);
      requests_.push_back(*request);
      if (script_) reply = script_(*request);
    }
    send(connection, reply.raw.data(), reply.raw.size(), MSG_NOSIGNAL);
    reply.thenStall ? stalled.push_back(connection) : static_cast<void>(close(connection));
  }
  for (const int connection : stalled) close(connection);
}

}  // namespace starpath
