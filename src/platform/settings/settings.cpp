/*
 * Builds the settings by laying JSON files over one another. While no text setting is held, a file
 * defines which settings and switches are known; later files replace values and are warned about
 * unknown names. Overlay parses the whole file first, then uses KeysOf to tie keys to lines, so
 * that a value of the wrong kind can be reported where it stands.
 */
#include "platform/settings/settings.h"

#include <nlohmann/json.hpp>

#include <algorithm>

#include "engine/base/errors.h"
#include "engine/base/log.h"
#include "platform/files/files.h"
#include "platform/settings/json_keys.h"

namespace Korvane::Gushmore {
namespace {

constexpr std::string_view kRemoteDefaultsKey = "remote_config";
// The settings and the switches inside "remote_config".
constexpr std::size_t kDepthRead = 2;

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
    // The parser counts bytes from 1, an offset counts from 0.
    Reject(file, text, error.byte - 1, "this is not valid JSON");
  } catch (const nlohmann::json::exception&) {
    Reject(file, text, 0, "a number in this file is out of range");
  }
}

}  // namespace

void AppSettings::Overlay(const std::filesystem::path& file) {
  const WholeFile whole = ReadWholeFile(file);
  if (whole.status == WholeFile::Status::TooLarge)
    throw StartupError(Format("{}: this file is too large: more than {} bytes", file.string(), kMaxDocumentBytes));
  if (whole.status != WholeFile::Status::Read)
    throw StartupError(Format("Cannot read the settings file {}: {}", file.string(), whole.problem));
  const std::string& text = whole.bytes;
  const nlohmann::json document = Parse(file, text);
  if (!document.is_object()) Reject(file, text, 0, "the settings must be a JSON object");

  // The parser keeps the last of a repeated key, so the line of a value is that of its key's last writing.
  std::map<std::string, std::size_t, std::less<>> lines;
  for (const JsonKey& key : KeysOf(text, kDepthRead)) {
    if (key.repeated)
      Log::Warning("{}:{}: {} is written twice; the last one is used", file.string(), key.line, Log::Quoted(key.name));
    lines[key.pointer] = key.line;
  }
  const auto require = [&](bool holds, const nlohmann::json::json_pointer& pointer, std::string_view kind) {
    if (!holds) {
      throw StartupError(
          Format("{}:{}: \"{}\" must be {}", file.string(), lines[pointer.to_string()], pointer.back(), kind));
    }
  };
  // Taken before the loop, which fills `_texts`: asked inside it, the first file's own second
  // setting would already count as unknown.
  const bool hasDefaults = !_texts.empty();
  for (const auto& [key, value] : document.items()) {
    const auto pointer = nlohmann::json::json_pointer() / key;
    if (key == kRemoteDefaultsKey) {
      require(value.is_object(), pointer, "an object");
      // A later file replaces the whole set: if the first names two switches and the second only
      // one, the other is no longer among the defaults.
      _remoteDefaults.clear();
      for (const auto& [name, flag] : value.items()) {
        require(flag.is_boolean(), pointer / name, "true or false");
        if (!hasDefaults) {
          _knownSwitches.insert(name);
        } else if (!_knownSwitches.contains(name)) {
          // A misspelt switch leaves the real one off.
          Log::Warning("{}: there is no switch {} in {}", file.string(), Log::Quoted(name), Log::Quoted(key));
        }
        // An unknown switch is stored despite the warning, while an unknown setting is dropped.
        _remoteDefaults[name] = flag.get<bool>();
      }
    } else if (hasDefaults && !_texts.contains(key)) {
      Log::Warning("{}: there is no setting {}", file.string(), Log::Quoted(key));
    } else {
      require(value.is_string(), pointer, "a text in quotes");
      _texts[key] = value.get<std::string>();
    }
  }
}

// A setting held as an empty text cannot be told from a missing one.
std::string AppSettings::Get(std::string_view key) const {
  const auto found = _texts.find(key);
  return found == _texts.end() ? std::string() : found->second;
}

}  // namespace Korvane::Gushmore
