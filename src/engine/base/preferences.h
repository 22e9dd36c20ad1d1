#pragma once

#include <map>
#include <optional>
#include <string>
#include <variant>

namespace Korvane::Gushmore {

using PreferenceValue = std::variant<int, float, std::string>;
using PreferenceValues = std::map<std::string, PreferenceValue>;

/// Where the preferences are kept between runs.
class PreferenceStore {
 public:
  virtual ~PreferenceStore() = default;
  virtual PreferenceValues Read() = 0;
  /// Replaces everything stored; false when that failed and should be tried again later.
  virtual bool Write(const PreferenceValues& values) = 0;
};

/// Small values that stay on this device. A key that is missing or of another type reads as the fallback.
class Preferences {
 public:
  static int GetInt(const std::string& key, int fallback = 0);
  static float GetFloat(const std::string& key, float fallback = 0);
  static std::string GetString(const std::string& key, const std::string& fallback = {});
  static std::optional<PreferenceValue> Find(const std::string& key);
  static bool HasKey(const std::string& key) { return Find(key).has_value(); }

  static void SetInt(const std::string& key, int value);
  static void SetFloat(const std::string& key, float value);
  static void SetString(const std::string& key, const std::string& value);
  static void DeleteKey(const std::string& key);
  static void DeleteAll();

  /// Writes now if anything changed. The engine also does so every second, on pause and on quit.
  static void Save();

  /// Reads the store, which must outlive the game. Without one the values live in memory only.
  static void SetStore(PreferenceStore* store);
};

}  // namespace Korvane::Gushmore
