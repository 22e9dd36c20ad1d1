#pragma once

#include <string>
#include <vector>

namespace Korvane::Gushmore {

/// Milliseconds on one clock since it was made or restarted.
class Stopwatch final {
 public:
  /// The processor clocks leave out the time that other programs take.
  enum class Kind { Wall, ThreadProcessor, ProcessProcessor };

  explicit Stopwatch(Kind kind = Kind::Wall);

  double Elapsed() const;
  void Restart();

 private:
  Kind _kind;
  double _start;
};

/// The value that this share of the samples do not exceed.
double Percentile(std::vector<double> samples, double share);
inline double Median(const std::vector<double>& samples) { return Percentile(samples, 0.5); }

double ResidentMegabytes();

/// Prints a line of the report.
void Report(const std::string& what, double value, const std::string& unit);
void Report(const std::string& what, double value, const std::string& unit, double atMost);

}  // namespace Korvane::Gushmore
