#include "platform/preferences/json_preferences.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <limits>

#include "engine/base/log.h"
#include "platform/files/files.h"

namespace Korvane::Gushmore {
namespace {

std::optional<PreferenceValue> ToValue(const nlohmann::json& value) {
  if (value.is_string()) return value.get<std::string>();
  if (!value.is_number()) return std::nullopt;
  const double number = value.get<double>();
  if (value.is_number_integer() && number >= std::numeric_limits<int>::min() &&
      number <= std::numeric_limits<int>::max()) {
    return value.get<int>();
  }
  if (std::abs(number) <= std::numeric_limits<float>::max()) return static_cast<float>(number);
  return std::nullopt;
}

}  // namespace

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
  PreferenceValues values;
  for (const auto& [key, json] : document.items()) {
    if (auto value = ToValue(json)) values.emplace(key, std::move(*value));
  }
  return values;
}

bool JsonPreferences::Write(const PreferenceValues& values) {
  auto document = nlohmann::json::object();
  for (const auto& entry : values) {
    std::visit([&](const auto& value) { document[entry.first] = value; }, entry.second);
  }
  return WriteFileAtomically(_file, document.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + '\n');
}

}  // namespace Korvane::Gushmore
