#pragma once

#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace starpath {

// A web server on a free loopback port that says exactly what a test tells it to, however wrong.
class ScriptedServer {
 public:
  struct Request {
    std::string method;
    std::string target;  // Path and query, as sent.
    std::string head;    // All header lines.
    std::string body;

    std::string Header(const std::string& name) const;
  };

  struct Reply {
    std::string raw;         // The bytes to send; none just closes the connection.
    bool thenStall = false;  // Keeps the connection open afterwards, in silence.

    // A well-formed reply. Each of the headers ends in "\r\n".
    static Reply Of(const std::string& body, int status = 200, const std::string& headers = "");
    // The same reply without its last bytes.
    Reply CutShort(size_t by) const { return {raw.substr(0, raw.size() - by)}; }
    Reply StallingBeforeLast(size_t bytes) const { return {CutShort(bytes).raw, true}; }
  };

  // The script runs on the server's thread.
  using Script = std::function<Reply(const Request&)>;

  explicit ScriptedServer(Script script = {});
  ~ScriptedServer();

  // Ends in a slash.
  const std::string& Address() const { return address_; }
  void SetScript(Script script);
  void AlwaysSay(const Reply& reply);
  std::vector<Request> Requests() const;

  // An address on which nothing answers.
  static std::string DeadAddress() { return "http://127.0.0.1:1/"; }

 private:
  void Serve();

  int listener_;
  std::string address_;
  mutable std::mutex mutex_;
  Script script_;
  std::vector<Request> requests_;
  std::thread thread_;
};

}  // namespace starpath
