#pragma once

#include <functional>
#include <string>
#include <vector>

namespace starpath::bench {

double MillisecondsOf(const std::function<void()>& work);
// The most that the process has held; 0 stands for this one.
double PeakMebibytes(int processId = 0);

// The value that this fraction of the samples does not exceed.
double Percentile(std::vector<double> samples, double fraction);
inline double Median(std::vector<double> samples) {
  return Percentile(std::move(samples), 0.5);
}

// Both print a row of the report; a measurement over its budget fails the benchmark.
void Report(std::string_view what, double value, std::string_view unit);
void Report(std::string_view what, double value, std::string_view unit, double budget);

}  // namespace starpath::bench
