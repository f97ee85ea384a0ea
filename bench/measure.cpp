/*
 * Times work on the steady clock, reads a process's peak memory from /proc, picks percentiles and
 * prints the rows of the report.
 */
#include "measure.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <fstream>

namespace starpath::bench {

double MillisecondsOf(const std::function<void()>& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

double PeakMebibytes(int processId) {
  std::ifstream status(fmt::format("/proc/{}/status", processId == 0 ? "self" : std::to_string(processId)));
  // Skips word by word to the value, given in kibibytes; a process without the entry yields 0.
  for (std::string word; status >> word && word != "VmHWM:";) continue;
  double kibibytes = 0;
  status >> kibibytes;
  return kibibytes / 1024;
}

double Percentile(std::vector<double> samples, double fraction) {
  std::ranges::sort(samples);
  // Rounds to the nearest rank: for 600 samples and 0.99, 599 * 0.99 + 0.5 = 593.51 gives index
  // 593.
  return samples.at(static_cast<size_t>((samples.size() - 1) * fraction + 0.5));
}

void Report(std::string_view what, double value, std::string_view unit) {
  fmt::print("  {:<56}{:>9.2f} {}\n", what, value, unit);
}

void Report(std::string_view what, double value, std::string_view unit, double budget) {
  Report(what, value, fmt::format("{:<4} (at most {})", unit, budget));
  EXPECT_LE(value, budget) << what;
}

}  // namespace starpath::bench
