/*
 * Runs the server program as a child process and talks to it through its printed lines. Start
 * reads the address from the first line and points the app at it; CodeFor reads on from there. The
 * constructor saves the app's earlier addresses before Start overwrites them, and the destructor
 * puts them back.
 */
#include "support/local_server.h"

#include <csignal>

#include "core/app/app_const.h"
#include "engine/base/folders.h"

namespace starpath {

LocalServer::LocalServer(std::vector<std::string> options)
    : options_(std::move(options)),
      earlierHost_(AppConst::ApiHost),
      earlierPrivacyUrl_(AppConst::PrivacyUrl) {
  Start();
}

LocalServer::~LocalServer() {
  AppConst::ApiHost = earlierHost_;
  AppConst::PrivacyUrl = earlierPrivacyUrl_;
}

int LocalServer::Stop() {
  process_.value().Signal(SIGTERM);
  return process_->Wait();
}

void LocalServer::Start() {
  constexpr std::string_view kGreeting = "Listening on ";
  std::vector<std::string> command = {Folders::Programs() / "starpath-server",
                                      "--end-with-parent",
                                      "--port",
                                      port_,
                                      "--data-dir",
                                      DataFolder()};
  command.insert(command.end(), options_.begin(), options_.end());
  const std::string line = process_.emplace(command).ReadLine().value_or("");
  if (!line.starts_with(kGreeting)) throw std::runtime_error("The server did not start: " + line);
  address_ = line.substr(kGreeting.size());
  // The number stops at the closing slash, so an address ending in ":8123/" gives 8123. Kept in
  // place of the first "0", it makes a later Start ask for the same port.
  port_ = std::to_string(std::stoi(address_.substr(address_.rfind(':') + 1)));
  AppConst::ApiHost = address_;
  AppConst::PrivacyUrl = address_ + "privacy.html";
}

std::string LocalServer::CodeFor(const std::string& mobile) {
  // The console masks the fourth to seventh characters: "abcdefghijk" is looked for as
  // "abc****hijk: ". Lines passed over on the way are used up.
  const std::string mark = mobile.substr(0, 3) + "****" + mobile.substr(7) + ": ";
  while (const auto line = process_.value().ReadLine()) {
    if (const size_t at = line->find(mark); at != std::string::npos) return line->substr(at + mark.size());
  }
  throw std::runtime_error("The server ended without showing a code");
}

}  // namespace starpath
