#pragma once

#include <functional>
#include <string_view>

namespace Korvane::Gushmore {

enum class ConfigOrigin { Defaults, Cached, Remote };

/// Switches that the operators can change without a new release.
class RemoteConfigSource {
 public:
  virtual ~RemoteConfigSource() = default;

  /// Always completes, with the freshest values that could be had.
  virtual void Fetch(std::string_view environmentId, std::function<void(ConfigOrigin)> done) = 0;
  /// Reads the values of the last completed fetch.
  virtual bool GetBool(std::string_view key, bool fallback) const = 0;
};

}  // namespace Korvane::Gushmore
