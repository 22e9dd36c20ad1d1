#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace Korvane::Gushmore {

using AnalyticsValue = std::variant<std::string, double>;
/// Named values, in the order they are sent.
using AnalyticsParameters = std::vector<std::pair<std::string, AnalyticsValue>>;

/// Takes named events with parameters.
class AnalyticsSink {
 public:
  virtual ~AnalyticsSink() = default;

  /// `status` names the outcome, for the log.
  virtual void CheckDependencies(std::function<void(bool available, const std::string& status)> done) = 0;
  /// Events are dropped until collection is switched on.
  virtual void SetCollectionEnabled(bool enabled) = 0;
  virtual void LogEvent(std::string_view name, const AnalyticsParameters& parameters) = 0;
};

}  // namespace Korvane::Gushmore
