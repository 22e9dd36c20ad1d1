#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>

namespace Korvane::Gushmore {

/// Addresses, keys and switches of this installation. content/settings.json lists them all.
class AppSettings final {
 public:
  using Flags = std::map<std::string, bool, std::less<>>;
  using Texts = std::map<std::string, std::string, std::less<>>;

  /// Lays a JSON file over the values held. Throws `StartupError`, naming the file and the line, when it is broken.
  void Overlay(const std::filesystem::path& file);

  /// Empty when the setting is not set.
  std::string Get(std::string_view key) const;
  const Texts& All() const { return _texts; }
  /// The values that stand in for a remote configuration.
  const Flags& RemoteDefaults() const { return _remoteDefaults; }

 private:
  Texts _texts;
  Flags _remoteDefaults;
  /// The switches of the first file, which names every switch that the game reads.
  std::set<std::string, std::less<>> _knownSwitches;
};

}  // namespace Korvane::Gushmore
