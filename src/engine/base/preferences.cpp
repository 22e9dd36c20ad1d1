/*
 * Keeps preferences in memory as typed values and gives a caller the fallback when a value is
 * missing or does not fit. `SetStore` loads the values, setters and deletes change them and set
 * `changed`, and `Save` writes them back through the store. Getters read through `Find`, and a
 * value that does not fit goes to `WarnUnusable`, which speaks once per key. Before a store is
 * set, values live in memory alone and `Save` does nothing.
 */
#include "engine/base/preferences.h"

#include <algorithm>
#include <charconv>
#include <cstddef>
#include <limits>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <system_error>
#include <type_traits>
#include <vector>

#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/base/statics.h"
#include "engine/base/strings.h"

namespace Korvane::Gushmore {
namespace {

// A hand-written value may be of any length; the warning shows its start.
constexpr std::size_t kLongestShown = 80;

struct PreferenceState {
  // Not owned; it must stay alive while set, as `Save` and `WarnUnusable` call it later.
  PreferenceStore* store = nullptr;
  PreferenceValues values;
  bool changed = false;
  std::set<std::string> warned;
};

PreferenceState& State() { return Statics::Get<PreferenceState>(); }

std::string Shown(const PreferenceValue& value) {
  std::string text;
  if (const auto* number = std::get_if<int>(&value)) text = ToText(*number);
  if (const auto* fraction = std::get_if<float>(&value)) {
    text = ToText(*fraction);
    // A float of 3 prints as "3", which would look like a whole number in the warning; "3.0" shows
    // why it was refused.
    if (text.find_first_of(".E") == std::string::npos) text += ".0";
  }
  if (const auto* words = std::get_if<std::string>(&value)) text = Concat("\"", *words, "\"");
  if (const auto* foreign = std::get_if<ForeignPreference>(&value)) text = foreign->written;
  return Shortened(text, kLongestShown);
}

template <class T>
const char* KindOf() {
  if constexpr (std::is_same_v<T, int>) return "a whole number from -2147483648 to 2147483647";
  if constexpr (std::is_same_v<T, float>) return "a number";
  return "a text";
}

// "0 or 1", "0, 1 or 2", or for a longer run of numbers "a whole number from 1 to 13".
std::string Named(std::span<const int> accepted) {
  constexpr std::size_t kLongestList = 3;
  std::vector<int> numbers(accepted.begin(), accepted.end());
  std::ranges::sort(numbers);
  // Takes the numbers to be distinct: 1 to 13 are 13 numbers and 13 - 1 = 12, so there is no gap.
  // The size test comes first and keeps `back()` away from an empty list.
  if (numbers.size() > kLongestList && numbers.back() - numbers.front() == static_cast<int>(numbers.size()) - 1)
    return Concat("a whole number from ", numbers.front(), " to ", numbers.back());
  std::string named;
  for (std::size_t index = 0; index < numbers.size(); ++index) {
    if (index > 0) named += index + 1 == numbers.size() ? " or " : ", ";
    named += ToText(numbers[index]);
  }
  return named;
}

// A whole number in a hand-edited file serves as a fraction too, even one too large to be kept as a whole number.
std::optional<double> AsNumber(const PreferenceValue& value) {
  if (const auto* number = std::get_if<int>(&value)) return *number;
  if (const auto* fraction = std::get_if<float>(&value)) return *fraction;
  const auto* foreign = std::get_if<ForeignPreference>(&value);
  if (foreign == nullptr) return std::nullopt;
  const std::string& written = foreign->written;
  double number = 0;
  const auto [end, error] = std::from_chars(written.data(), written.data() + written.size(), number);
  // The whole text must be a number: "3000000000" serves, "12abc" does not.
  return error == std::errc() && end == written.data() + written.size() ? std::optional(number) : std::nullopt;
}

template <class T>
T Get(const std::string& key, const T& fallback) {
  const auto value = Preferences::Find(key);
  if (value && std::holds_alternative<T>(*value)) return std::get<T>(*value);
  // A missing key gives the fallback silently; only a value of another type brings a warning.
  if (value) Preferences::WarnUnusable(key, KindOf<T>(), fallback);
  return fallback;
}

void Set(const std::string& key, const PreferenceValue& value) {
  // The comparison covers the type too, so an int 1 replaces a float 1. An equal value leaves
  // `changed` alone and can spare `Save` a write.
  if (Preferences::Find(key) == value) return;
  State().values[key] = value;
  State().changed = true;
}

}  // namespace

int Preferences::GetInt(const std::string& key, int fallback) { return Get(key, fallback); }

int Preferences::GetInt(const std::string& key, int fallback, std::span<const int> accepted) {
  const int number = GetInt(key, fallback);
  if (std::ranges::find(accepted, number) != accepted.end()) return number;
  // A fallback outside `accepted` also gets here and is still returned; if the key is missing, no
  // warning appears.
  WarnUnusable(key, Named(accepted), fallback);
  return fallback;
}

bool Preferences::GetSwitch(const std::string& key, bool fallback) {
  // A stored 2 gives the fallback and does not count as on.
  constexpr int kStates[] = {0, 1};
  return GetInt(key, fallback ? 1 : 0, kStates) == 1;
}

float Preferences::GetFloat(const std::string& key, float fallback) {
  return GetFloat(key, fallback, std::numeric_limits<float>::lowest(), std::numeric_limits<float>::max());
}

float Preferences::GetFloat(const std::string& key, float fallback, float lowest, float highest) {
  const auto value = Find(key);
  const auto number = value ? AsNumber(*value) : std::nullopt;
  // Here the key is missing or its value is no number; `Get` tells the two apart and warns only
  // about the second.
  if (!number) return Get(key, fallback);
  // Compared as a double before the cast, so 1e300 is refused and never reaches `float`. NaN fails
  // both comparisons and is refused too.
  if (*number >= lowest && *number <= highest) return static_cast<float>(*number);
  WarnUnusable(key, Concat("a number from ", lowest, " to ", highest), fallback);
  return fallback;
}

std::string Preferences::GetString(const std::string& key, const std::string& fallback) { return Get(key, fallback); }

std::optional<PreferenceValue> Preferences::Find(const std::string& key) {
  const auto found = State().values.find(key);
  return found == State().values.end() ? std::nullopt : std::optional(found->second);
}

void Preferences::WarnUnusable(const std::string& key, const std::string& wanted, const PreferenceValue& instead) {
  const auto value = Find(key);
  // The key is looked up first, or a missing one would use up its only warning.
  if (!value || !State().warned.insert(key).second) return;
  const std::string store = State().store == nullptr ? "The preferences" : State().store->Name();
  Log::Warning("{}: {} is {}, not {}; {} is used instead", store, Log::Quoted(key), Shown(*value), wanted,
               Shown(instead));
}

void Preferences::SetInt(const std::string& key, int value) { Set(key, value); }
void Preferences::SetFloat(const std::string& key, float value) { Set(key, value); }
void Preferences::SetString(const std::string& key, const std::string& value) { Set(key, value); }
// `|=` keeps a change noted earlier when this key does not exist.
void Preferences::DeleteKey(const std::string& key) { State().changed |= State().values.erase(key) > 0; }

void Preferences::DeleteAll() {
  State().values.clear();
  State().changed = true;
}

void Preferences::Save() {
  PreferenceState& state = State();
  // When `Write` returns false, `changed` stays set and the next `Save` tries again.
  if (state.changed && state.store != nullptr) state.changed = !state.store->Write(state.values);
}

// Replaces the whole state, unsaved changes and the record of warned keys included. `store` must
// not be null, as it is read at once.
void Preferences::SetStore(PreferenceStore* store) { State() = {store, store->Read(), false, {}}; }

}  // namespace Korvane::Gushmore
