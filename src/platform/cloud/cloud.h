#pragma once

#include <functional>
#include <string>

namespace Korvane::Gushmore {

/// The player's cloud storage: texts by key, read and written through a local copy.
class CloudStorage {
 public:
  virtual ~CloudStorage() = default;

  virtual void SetString(const std::string& key, std::string text) = 0;
  /// Empty when the local copy has nothing under the key.
  virtual std::string GetString(const std::string& key) const = 0;
  /// Uploads what was set since the last call, then renews the local copy. A failed upload is not tried again.
  virtual void Synchronize(std::function<void(bool success)> done) = 0;
};

}  // namespace Korvane::Gushmore
