// The requests that reach the server. An input whose first byte is below 0x80 is one to an endpoint, signed
// as the app signs it and stamped with the server's time, which goes to Api::Answer: the byte picks the
// endpoint, and the rest is the query, then after a line break the form. Any other input is sent as it is,
// bytes and all, to a server that listens on the loopback address.

#include <httplib.h>
#include <sys/socket.h>

#include "core/app/build_settings.h"
#include "engine/base/crypto.h"
#include "fuzzing.h"
#include "server/api.h"
#include "server/web_server.h"

using namespace starpath;
using namespace starpath::server;

namespace {

constexpr int64_t kNow = 1'700'000'000;

const fs::path& Content() {
  static const fs::path folder = [] {
    const fs::path content = fuzzing::Scratch() / "content";
    CreateFolders(content / "packs");
    CreateFolders(content / "resources/Web");
    WriteFile(content / "packs/00000000000000000000000000000000.zip", "PK\5\6" + std::string(18, '\0'));
    WriteFile(content / "packs/index.json",
              R"([{"level": 1, "type": "game", "file": "00000000000000000000000000000000.zip"}])");
    WriteFile(content / "resources/Web/levels.json", R"([{"scene_id": 1, "name": "A"}])");
    WriteFile(content / "resources/Web/privacy.html", "<h1>Privacy</h1><p>Nothing leaves the machine.</p>");
    return content;
  }();
  return folder;
}

struct Direct {
  Database database{fuzzing::Scratch() / "direct/server.db"};
  Catalogue catalogue{database, Content(), "http://127.0.0.1/packs/"};
  Api api{database, catalogue, {.realName = Policy::RealName::Offered}};
};

void Answer(std::string_view input) {
  static Direct direct = [] {
    CreateFolders(fuzzing::Scratch() / "direct");
    return Direct();
  }();
  const auto& endpoints = Api::Endpoints();
  const Api::Endpoint& endpoint = endpoints[static_cast<uint8_t>(input[0]) % endpoints.size()];
  input.remove_prefix(1);
  const size_t lineEnd = input.find('\n');
  const std::string query(input.substr(0, lineEnd));
  const std::string form(lineEnd == input.npos ? "" : input.substr(lineEnd + 1));

  Request request{.url = fmt::format("http://127.0.0.1:8437{}?{}", endpoint.path, query), .now = kNow};
  request.url += "&sign=" + Md5(request.url + std::string(BuildSettings::kSignSalt));
  httplib::detail::parse_query_text(query, request.values);
  httplib::detail::parse_query_text(form, request.values);
  const Json reply = direct.api.Answer(endpoint, request);
  if (!reply.is_object() || !reply.contains("code")) {
    fmt::print(stderr, "{} gave no envelope: {}\n", endpoint.path, reply.dump());
    std::abort();
  }
  reply.dump();
}

void Send(std::string_view input) {
  static WebServer webServer({.data = fuzzing::Scratch() / "web", .content = Content()});
  static const int port = std::stoi(webServer.Address().substr(webServer.Address().rfind(':') + 1));

  const int connection = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
  const timeval patience{.tv_sec = 5, .tv_usec = 0};
  setsockopt(connection, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
  if (connect(connection, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
    fmt::print(stderr, "the server does not listen\n");
    std::abort();
  }
  for (std::string_view rest = input; !rest.empty();) {
    const ssize_t sent = send(connection, rest.data(), rest.size(), MSG_NOSIGNAL);
    if (sent <= 0) break;
    rest.remove_prefix(sent);
  }
  shutdown(connection, SHUT_WR);
  char block[4096];
  while (recv(connection, block, sizeof block, 0) > 0) {
  }
  close(connection);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const std::string input = fuzzing::Text(data, size);
  if (data[0] < 0x80) {
    Answer(input);
  } else {
    Send(std::string_view(input).substr(1));
  }
  return 0;
}
