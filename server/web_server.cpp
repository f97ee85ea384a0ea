/*
 * Runs an HTTP server on a thread of its own, answering API calls with JSON and sending files in
 * blocks. The constructor binds the port, opens the data, registers the routes and only then
 * starts the thread. An API request passes through Route, which collects the form, and Unwrap,
 * which turns it into the Api's own request; a mutex lets one call at a time reach the Api. File
 * requests go through SendFile, which settles the byte range before the library streams the
 * content.
 */
#include "server/web_server.h"

#include <fmt/core.h>
#include <httplib.h>

#include <fstream>

namespace starpath::server {
namespace {

constexpr auto kLoopback = "127.0.0.1";
constexpr size_t kLongestForm = 1 << 20;
constexpr size_t kBlockSize = 64 << 10;
constexpr int kBadRequest = 400;
constexpr int kNotFound = 404;
constexpr int kRangeNotSatisfiable = 416;
constexpr int kInternalError = 500;

// Returns the address with the port really bound, which matters when 0 left the choice to the
// system.
std::string Bind(httplib::Server& http, int port) {
  // By default the library would share a port that another server holds.
  http.set_socket_options([](socket_t socket) {
    const int on = 1;
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
  });
  http.set_tcp_nodelay(true);
  const int bound = port == 0                            ? http.bind_to_any_port(kLoopback)
                    : http.bind_to_port(kLoopback, port) ? port
                                                         : -1;
  if (bound < 0) {
    throw std::runtime_error(fmt::format("Cannot listen on port {}: {}", port, std::strerror(errno)));
  }
  return fmt::format("http://{}:{}/", kLoopback, bound);
}

fs::path DatabaseIn(const fs::path& folder) {
  CreateFolders(folder);
  return folder / "server.db";
}

// The library cuts each reply to these ranges afterwards, without comparing them with its length.
httplib::Ranges& RangesOf(const httplib::Request& request) {
  return const_cast<httplib::Request&>(request).ranges;
}

// Fits a range, in which -1 stands for an end that is not given, to a file. False if nothing is left.
bool Fit(httplib::Range& range, ssize_t size) {
  // For 1000 bytes, {-1, 200} asks for the last 200 and becomes {800, 999}; {500, -1} becomes
  // {500, 999}; {1000, -1} becomes {1000, 999}, which is empty and so refused.
  auto& [first, last] = range;
  if (first < 0) {
    range = {last < 0 ? 0 : std::max<ssize_t>(0, size - last), size - 1};
  } else if (last < 0 || last >= size) {
    last = size - 1;
  }
  return first <= last;
}

void SendFile(const fs::path& path, const char* type, const httplib::Request& request,
              httplib::Response& reply) {
  // Opened at its end, so that tellg gives the size. It is shared because the content provider
  // reads it after this function has returned.
  const auto file = std::make_shared<std::ifstream>(path, std::ios::binary | std::ios::ate);
  if (!*file) {
    reply.status = kNotFound;
    return;
  }
  const ssize_t size = file->tellg();
  httplib::Ranges& ranges = RangesOf(request);
  // Several ranges at once are not served; the whole file is sent instead.
  if (ranges.size() > 1) ranges.clear();
  if (!ranges.empty() && !Fit(ranges[0], size)) {
    ranges.clear();
    reply.status = kRangeNotSatisfiable;
    reply.set_header("Content-Range", fmt::format("bytes */{}", size));
    return;
  }
  reply.set_header("Accept-Ranges", "bytes");
  if (size == 0) return;
  reply.set_content_provider(size, type, [file](size_t offset, size_t length, httplib::DataSink& sink) {
    // Each call sends one block at most, and the library calls again from the new offset: 150000
    // bytes go out as 65536, 65536 and 18928. A short read returns false, which ends the transfer.
    Bytes block(std::min(length, kBlockSize), '\0');
    file->seekg(static_cast<std::streamoff>(offset));
    return file->read(block.data(), std::ssize(block)) && sink.write(block.data(), block.size());
  });
}

Request Unwrap(const httplib::Request& sent, const std::string& form) {
  Request request{
      .url = "http://" + sent.get_header_value("Host") + httplib::detail::decode_url(sent.target, false),
      .values = sent.params,
      .now = std::time(nullptr)};
  // Form fields join those of the query string, which are already in the values.
  httplib::detail::parse_query_text(form, request.values);
  return request;
}

}  // namespace

// The members are initialised in the order of their declaration: the port must be bound before the
// catalogue is made, since its pack links contain the address.
WebServer::WebServer(const Options& options)
    : http_(std::make_unique<httplib::Server>()),
      address_(Bind(*http_, options.port)),
      database_(DatabaseIn(options.data)),
      catalogue_(database_, options.content, address_ + "packs/"),
      api_(database_, catalogue_, options.policy) {
  // An idle connection would hold a thread, and delay the exit.
  http_->set_keep_alive_max_count(1);
  http_->set_keep_alive_timeout(1);
  http_->set_payload_max_length(kLongestForm);
  http_->set_exception_handler([](auto&, httplib::Response& reply, auto) { reply.status = kInternalError; });
  for (const Api::Endpoint& endpoint : Api::Endpoints()) Route(endpoint);
  RouteFiles();

  listener_ = std::thread([this] { http_->listen_after_bind(); });
  // Until it runs, it would not notice being stopped.
  while (!http_->is_running()) std::this_thread::yield();
}

WebServer::~WebServer() {
  // The thread must have ended before the members go, because its handlers use the Api, the
  // catalogue and the database.
  http_->stop();
  listener_.join();
}

void WebServer::Route(const Api::Endpoint& endpoint) {
  // The handlers keep a reference to the endpoint, so the list from Api::Endpoints() must outlive
  // the server.
  const auto answer = [this, &endpoint](const httplib::Request& request, httplib::Response& reply,
                                        const std::string& form) {
    // A JSON reply is sent whole, whatever range was asked for.
    RangesOf(request).clear();
    const std::scoped_lock lock(apiMutex_);
    reply.set_content(api_.Answer(endpoint, Unwrap(request, form)).dump(), "application/json; charset=utf-8");
  };
  if (endpoint.method == Api::Endpoint::Method::Get) {
    http_->Get(endpoint.path, [answer](const auto& request, auto& reply) { answer(request, reply, ""); });
    return;
  }
  // The library's own reading of forms ends at 8 KiB, less than the stars of a whole course.
  http_->Post(endpoint.path, [answer](const auto& request, auto& reply, const httplib::ContentReader& read) {
    std::string form;
    const auto take = [&](const char* data, size_t size) {
      // Returning false stops the reading, so a form longer than 1 MiB ends in status 400, as a
      // multipart one does.
      return form.append(data, size).size() <= kLongestForm;
    };
    if (!request.is_multipart_form_data() && read(take)) {
      answer(request, reply, form);
    } else {
      reply.status = kBadRequest;
    }
  });
}

void WebServer::RouteFiles() {
  http_->Get("/privacy.html", [this](const auto& request, auto& reply) {
    SendFile(catalogue_.PrivacyPage(), "text/html; charset=utf-8", request, reply);
  });
  http_->Get("/packs/([^/]+)", [this](const httplib::Request& request, httplib::Response& reply) {
    // The pattern admits a single path segment, and the catalogue decides which file, if any, it
    // names.
    if (const auto file = catalogue_.PackFile(request.matches[1].str())) {
      SendFile(*file, "application/zip", request, reply);
    } else {
      reply.status = kNotFound;
    }
  });
}

}  // namespace starpath::server
