#include "platform/settings/settings.h"

#include <nlohmann/json.hpp>

#include <algorithm>

#include "engine/base/errors.h"
#include "engine/base/log.h"
#include "platform/files/files.h"

namespace Korvane::Gushmore {
namespace {

constexpr std::string_view kRemoteDefaultsKey = "remote_config";

[[noreturn]] void Reject(const std::filesystem::path& file, std::string_view text, std::size_t offset,
                         std::string_view problem) {
  const auto line = std::ranges::count(text.substr(0, offset), '\n') + 1;
  throw StartupError(Format("{}:{}: {}", file.string(), line, problem));
}

// The parser's own message quotes the text it stumbled over, which may be a secret.
nlohmann::json Parse(const std::filesystem::path& file, const std::string& text) {
  try {
    return nlohmann::json::parse(text);
  } catch (const nlohmann::json::parse_error& error) {
    Reject(file, text, error.byte - 1, "this is not valid JSON");
  } catch (const nlohmann::json::exception&) {
    Reject(file, text, 0, "a number in this file is out of range");
  }
}

}  // namespace

void AppSettings::Overlay(const std::filesystem::path& file) {
  const WholeFile whole = ReadWholeFile(file);
  if (whole.status == WholeFile::Status::Unreadable)
    throw StartupError("Cannot read the settings file " + file.string());
  if (whole.status == WholeFile::Status::TooLarge)
    throw StartupError(Format("{}: this file is too large: more than {} bytes", file.string(), kMaxDocumentBytes));
  const std::string& text = whole.bytes;
  const nlohmann::json document = Parse(file, text);
  if (!document.is_object()) Reject(file, text, 0, "the settings must be a JSON object");

  const auto require = [&](bool holds, const std::string& key, std::string_view kind) {
    if (!holds) Reject(file, text, text.find('"' + key + '"'), Format("\"{}\" must be {}", key, kind));
  };
  const bool hasDefaults = !_texts.empty();
  for (const auto& [key, value] : document.items()) {
    if (key == kRemoteDefaultsKey) {
      require(value.is_object(), key, "an object");
      _remoteDefaults.clear();
      for (const auto& [name, flag] : value.items()) {
        require(flag.is_boolean(), name, "true or false");
        _remoteDefaults[name] = flag.get<bool>();
      }
    } else if (hasDefaults && !_texts.contains(key)) {
      Log::Warning("{}: there is no setting \"{}\"", file.string(), key);
    } else {
      require(value.is_string(), key, "a text in quotes");
      _texts[key] = value.get<std::string>();
    }
  }
}

std::string AppSettings::Get(std::string_view key) const {
  const auto found = _texts.find(key);
  return found == _texts.end() ? std::string() : found->second;
}

}  // namespace Korvane::Gushmore
