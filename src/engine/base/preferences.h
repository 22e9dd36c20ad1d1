#pragma once

#include <map>
#include <optional>
#include <span>
#include <string>
#include <variant>
#include <vector>

#include "engine/base/enum.h"

namespace Korvane::Gushmore {

/// A value of a kind that the game never stores (true, a list, ...), kept as written so that the next write keeps it.
struct ForeignPreference {
  std::string written;
  bool operator==(const ForeignPreference&) const = default;
};

using PreferenceValue = std::variant<int, float, std::string, ForeignPreference>;
using PreferenceValues = std::map<std::string, PreferenceValue>;

/// Where the preferences are kept between runs.
class PreferenceStore {
 public:
  virtual ~PreferenceStore() = default;
  virtual PreferenceValues Read() = 0;
  /// Names the store in warnings about its values.
  virtual std::string Name() const = 0;
  /// Replaces everything stored; false when that failed and should be tried again later.
  virtual bool Write(const PreferenceValues& values) = 0;
};

/// Small values that stay on this device. A key that is missing or of another type reads as the fallback, and so does
/// one that its reader does not accept; those are also warned of, once a run.
class Preferences {
 public:
  static int GetInt(const std::string& key, int fallback = 0);
  /// One of the numbers that the game keeps under the key.
  static int GetInt(const std::string& key, int fallback, std::span<const int> accepted);
  /// A switch, kept as 1 for on and 0 for off.
  static bool GetSwitch(const std::string& key, bool fallback = false);
  /// A member of the enumeration, kept as its number.
  template <NamedEnum E>
  static E GetEnum(const std::string& key, E fallback, const std::vector<E>& accepted = EnumValues<E>());
  static float GetFloat(const std::string& key, float fallback = 0);
  /// A number from `lowest` to `highest`.
  static float GetFloat(const std::string& key, float fallback, float lowest, float highest);
  static std::string GetString(const std::string& key, const std::string& fallback = {});
  static std::optional<PreferenceValue> Find(const std::string& key);
  static bool HasKey(const std::string& key) { return Find(key).has_value(); }
  /// Warns, once a run, that the value kept under the key is not what it should be, and names what serves instead.
  static void WarnUnusable(const std::string& key, const std::string& wanted, const PreferenceValue& instead);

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

template <NamedEnum E>
E Preferences::GetEnum(const std::string& key, E fallback, const std::vector<E>& accepted) {
  std::vector<int> numbers;
  for (const E member : accepted) numbers.push_back(static_cast<int>(member));
  return static_cast<E>(GetInt(key, static_cast<int>(fallback), numbers));
}

}  // namespace Korvane::Gushmore
