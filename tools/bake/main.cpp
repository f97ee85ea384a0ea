/*
 * Reads the folders and the key file from the command line, runs one bake and prints its totals.
 * Progress goes to the terminal or a log while Bake runs, and a failed bake ends with its message
 * on stderr and exit code 1.
 */
#include <fmt/core.h>
#include <unistd.h>

#include <CLI/CLI.hpp>

#include "bake/baker.h"

namespace {

void ShowProgress(int made, int toMake) {
  constexpr int kLogEvery = 50;
  // A terminal gets one line, rewritten in place and ended when the last item is made. A log gets
  // a line at each multiple of 50: of 120 items, at 50 and 100.
  if (isatty(STDOUT_FILENO)) {
    fmt::print("\rMade {} of {} pictures and sounds{}", made, toMake, made == toMake ? "\n" : "");
  } else if (made % kLogEvery == 0) {
    fmt::print("Made {} of {} pictures and sounds\n", made, toMake);
  }
  // The rewritten line has no newline until the end, so it might stay in the buffer without this.
  std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) try {
  starpath::bake::BakeOptions options{.onProgress = ShowProgress};
  CLI::App command("Bakes Starpath's content from its descriptions.");
  command.add_option("--content", options.content, "The folder of the descriptions")
      ->required()
      ->check(CLI::ExistingDirectory);
  command.add_option("--out", options.out, "The folder to bake into")->required();
  command.add_option("--cache", options.cache, "Where pictures and sounds are kept between bakes")
      ->required();
  command.add_option("--script-key", options.scriptKey, "The file of the key that signs the level scripts")
      ->required()
      ->check(CLI::ExistingFile);
  // On a parse error or --help this returns from main with CLI11's exit code.
  CLI11_PARSE(command, argc, argv);

  const starpath::bake::BakeReport report = starpath::bake::Bake(options);
  fmt::print("Baked {} assets, {} of them anew, and {} packs, {} of them anew\n", report.assets, report.made,
             report.packs, report.zipped);
  return 0;
} catch (const std::exception& error) {
  fmt::print(stderr, "{}\n", error.what());
  return 1;
}
