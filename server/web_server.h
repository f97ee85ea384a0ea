#pragma once

#include <memory>
#include <mutex>
#include <thread>

#include "server/api.h"

namespace httplib {
class Server;
}

namespace starpath::server {

// Serves the endpoints, the packs and the privacy page on the loopback address for as long as it lives.
class WebServer {
 public:
  struct Options {
    int port = 0;  // 0 picks a free one.
    fs::path data;
    fs::path content;
    Policy policy;
  };

  // Throws when the port or the data folder cannot be used.
  explicit WebServer(const Options& options);
  ~WebServer();

  // Ends in a slash.
  const std::string& Address() const { return address_; }

 private:
  void Route(const Api::Endpoint& endpoint);
  void RouteFiles();

  std::unique_ptr<httplib::Server> http_;
  std::string address_;
  Database database_;
  Catalogue catalogue_;
  Api api_;
  std::mutex apiMutex_;
  std::thread listener_;
};

}  // namespace starpath::server
