/*
 * Provides the stopwatch, percentile, memory reading and report lines that the benchmark sections
 * share. Times are in milliseconds throughout.
 */
#include "bench/measuring.h"

#include <fmt/core.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <ctime>
#include <fstream>
#include <stdexcept>

namespace Korvane::Gushmore {
namespace {

double Milliseconds(Stopwatch::Kind kind) {
  // Indexed by the value of Kind, so the order here must match its enumerators.
  constexpr clockid_t kClocks[] = {CLOCK_MONOTONIC, CLOCK_THREAD_CPUTIME_ID, CLOCK_PROCESS_CPUTIME_ID};
  timespec now{};
  clock_gettime(kClocks[static_cast<int>(kind)], &now);
  return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

}  // namespace

Stopwatch::Stopwatch(Kind kind) : _kind(kind), _start(Milliseconds(kind)) {}

double Stopwatch::Elapsed() const { return Milliseconds(_kind) - _start; }

void Stopwatch::Restart() { _start = Milliseconds(_kind); }

double Percentile(std::vector<double> samples, double share) {
  // Without this check the index below would reach into an empty vector.
  if (samples.empty()) throw std::runtime_error("nothing was measured");
  std::ranges::sort(samples);
  // Takes the nearest rank: 0.99 of 600 samples is rank 594, at index 593. A share of zero is
  // raised to rank 1.
  const auto rank = static_cast<std::size_t>(std::ceil(share * static_cast<double>(samples.size())));
  return samples[std::max<std::size_t>(rank, 1) - 1];
}

double ResidentMegabytes() {
  double totalPages = 0;
  double residentPages = 0;
  // The file counts in pages, and its second field is the resident part.
  std::ifstream("/proc/self/statm") >> totalPages >> residentPages;
  return residentPages * static_cast<double>(sysconf(_SC_PAGESIZE)) / 1e6;
}

void Report(const std::string& what, double value, const std::string& unit) {
  fmt::print("  {:<64}{:9.2f} {}\n", what, value, unit);
}

void Report(const std::string& what, double value, const std::string& unit, double atMost) {
  // A value equal to the limit still counts as within.
  Report(what, value, fmt::format("{:<4}{} {}", unit, value <= atMost ? "within" : "MISSES", atMost));
}

}  // namespace Korvane::Gushmore
