/*
 * Reads the options, starts the web server and lets the main thread wait for a signal to stop. The
 * stop signals are blocked before the server is made, so that its threads leave them to that wait.
 * The program ends with 0 after a stop or a request for help, 2 for bad usage and 1 for other
 * failures.
 */
#include <fmt/core.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <csignal>

#include "engine/base/folders.h"
#include "server/web_server.h"

namespace starpath::server {
namespace {

constexpr int kDefaultPort = 8437;
constexpr int kLastPort = 65535;

// The options write into `policy` only when the command line is parsed, so it must live until
// then.
void AddPolicyOptions(CLI::App& command, Policy& policy) {
  command.add_flag("--store-review", policy.storeReview, "Put the app into store-review mode");
  const auto setRealName = [&](const std::string& choice) {
    // The check below admits two words only, so what is not "required" is "offered". Without the
    // option the policy stays Off.
    policy.realName = choice == "required" ? Policy::RealName::Required : Policy::RealName::Offered;
  };
  command
      .add_option_function<std::string>("--real-name", setRealName, "Ask for the real-name check at login")
      ->check(CLI::IsMember({"offered", "required"}));
  CLI::Option* version =
      command.add_option("--new-version", policy.newVersion, "Announce this version of the app")
          ->check(CLI::Number);
  command.add_option("--update-url", policy.updateUrl, "Where that version is to be had")->needs(version);
  command.add_flag("--force-update", policy.forceUpdate, "That version cannot be declined")->needs(version);
}

// Holds even if the parent crashes or is killed, and so leaves no server behind on the port.
void EndWithParent() {
  const pid_t parent = getppid();
  prctl(PR_SET_PDEATHSIG, SIGTERM);
  // A parent that ended before the prctl call will send no signal, but its child then has a new
  // parent, which this comparison notices. The signal is not blocked yet while options are parsed,
  // so raising it ends the process at once.
  if (getppid() != parent) std::raise(SIGTERM);
}

// Call it before any thread starts, for they inherit the mask.
sigset_t HoldBackStopSignals() {
  sigset_t signals;
  sigemptyset(&signals);
  for (const int signal : {SIGINT, SIGTERM, SIGHUP}) sigaddset(&signals, signal);
  // Blocked signals stay pending for sigwait instead of killing the process.
  pthread_sigmask(SIG_BLOCK, &signals, nullptr);
  return signals;
}

int Serve(int argc, char** argv) {
  WebServer::Options options{.port = kDefaultPort, .content = Folders::Share()};

  CLI::App command("The content and account server of Starpath, for this machine only.");
  command.add_option("--port", options.port, "The port to listen on; 0 picks a free one")
      ->check(CLI::Range(0, kLastPort))
      ->capture_default_str();
  command.add_option("--data-dir", options.data, "Where to save; by default $XDG_DATA_HOME/starpath/server")
      ->type_name("DIR");
  command.add_option("--content", options.content, "The baked content; by default the app's own")
      ->check(CLI::ExistingDirectory);
  command.add_flag_callback("--end-with-parent", EndWithParent, "Stop when the program that started it ends");
  AddPolicyOptions(command, options.policy);
  try {
    command.parse(argc, argv);
  } catch (const CLI::Success& help) {
    // A request for help arrives as an exception as well. Real parse errors pass on to main.
    return command.exit(help);
  }
  if (options.data.empty()) options.data = Folders::UserData("starpath") / "server";

  // Whoever reads the console through a pipe waits for each line.
  std::setvbuf(stdout, nullptr, _IOLBF, 0);
  const sigset_t stopSignals = HoldBackStopSignals();
  const WebServer server(options);
  fmt::print("Listening on {}\n", server.Address());
  int signal = 0;
  // sigwait returns 0 once a signal has come, which becomes the exit code. Returning normally lets
  // the server's destructor run.
  return sigwait(&stopSignals, &signal);
}

}  // namespace
}  // namespace starpath::server

int main(int argc, char** argv) try {
  return starpath::server::Serve(argc, argv);
} catch (const std::exception& error) {
  constexpr int kBadUsage = 2;
  fmt::print(stderr, "starpath-server: {}\n", error.what());
  // The cast gives null for whatever is not a parse error.
  return dynamic_cast<const CLI::ParseError*>(&error) ? kBadUsage : 1;
}
