#include "platform/preferences/json_preferences.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <limits>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/base/log.h"
#include "platform/files/files.h"
#include "platform/settings/json_keys.h"

namespace Korvane::Gushmore {
namespace {

// Writing a value out goes down its nesting by recursion, so one nested deeper than any hand-written value is not kept.
constexpr int kDeepestKept = 32;

bool IsShallow(const nlohmann::json& value) {
  std::vector<std::pair<const nlohmann::json*, int>> open{{&value, 0}};
  while (!open.empty()) {
    const auto [inner, depth] = open.back();
    open.pop_back();
    if (depth > kDeepestKept) return false;
    if (inner->is_structured()) {
      for (const nlohmann::json& element : *inner) open.emplace_back(&element, depth + 1);
    }
  }
  return true;
}

ForeignPreference AsWritten(const nlohmann::json& value) {
  return {value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace)};
}

PreferenceValue ToValue(const nlohmann::json& value) {
  if (value.is_string()) return value.get<std::string>();
  if (!value.is_number()) return AsWritten(value);
  const double number = value.get<double>();
  if (value.is_number_integer()) {
    // One beyond what the game stores would lose its last digits as a fraction, so it is kept as written.
    if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max()) return AsWritten(value);
    return value.get<int>();
  }
  if (std::abs(number) <= std::numeric_limits<float>::max()) return static_cast<float>(number);
  return AsWritten(value);
}

}  // namespace

nlohmann::json ToJson(const PreferenceValue& value) {
  return std::visit(
      [](const auto& held) {
        if constexpr (std::is_same_v<std::decay_t<decltype(held)>, ForeignPreference>) {
          return nlohmann::json::parse(held.written, nullptr, /*allow_exceptions=*/false);
        } else {
          return nlohmann::json(held);
        }
      },
      value);
}

PreferenceValues JsonPreferences::Read() {
  const WholeFile whole = ReadWholeFile(_file);
  if (whole.status == WholeFile::Status::Missing) return {};
  const auto document = nlohmann::json::parse(whole.bytes, nullptr, /*allow_exceptions=*/false);
  if (!document.is_object()) {
    std::error_code ignored;
    std::string aside = _file.string() + ".damaged";
    for (int copy = 2; std::filesystem::exists(aside, ignored); ++copy)
      aside = Concat(_file.string(), ".damaged", copy);
    const std::string problem = whole.status == WholeFile::Status::Read ? "it is not a JSON object" : whole.problem;
    Log::Warning("{} is damaged ({}); it is kept as {} and the defaults are used", _file.string(), problem, aside);
    std::filesystem::rename(_file, aside, ignored);
    return {};
  }
  // The parser keeps the last of a repeated key, inside a kept value too, and the next write loses the others.
  for (const JsonKey& key : KeysOf(whole.bytes, kDeepestKept + 1)) {
    if (key.repeated)
      Log::Warning("{}:{}: {} is written twice; the last one is used", _file.string(), key.line, Log::Quoted(key.name));
  }
  PreferenceValues values;
  // What the game cannot use is kept too, so that the player's own words are not lost at the next write.
  for (const auto& [key, json] : document.items()) {
    if (IsShallow(json)) {
      values.emplace(key, ToValue(json));
    } else {
      Log::Warning("{}: {} is nested too deeply to be read, and is dropped", _file.string(), Log::Quoted(key));
    }
  }
  return values;
}

bool JsonPreferences::Write(const PreferenceValues& values) {
  auto document = nlohmann::json::object();
  for (const auto& [key, value] : values) document[key] = ToJson(value);
  return WriteFileAtomically(_file, document.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + '\n');
}

}  // namespace Korvane::Gushmore
