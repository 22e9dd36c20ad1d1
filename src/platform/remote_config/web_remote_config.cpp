#include "platform/remote_config/web_remote_config.h"

#include <nlohmann/json.hpp>

#include <tuple>
#include <utility>

#include "engine/base/log.h"
#include "platform/files/files.h"
#include "platform/http/server_settings.h"
#include "platform/http/url.h"
#include "platform/settings/json_keys.h"

namespace Korvane::Gushmore {
namespace {

constexpr const char* kUrlSetting = "remote_config_url";

// A real answer holds a handful of switches. Reading one of megabytes would hold a frame up for most of a second.
constexpr std::size_t kLargestAnswer = 64 << 10;

/// The switches of a JSON object, or what is wrong with the text, as in "the text is ...".
struct ParsedFlags {
  std::optional<AppSettings::Flags> flags;
  std::string problem;
};

// The parser's own message quotes the text it stumbled over.
ParsedFlags ParseFlags(const std::string& text, std::string_view source) {
  nlohmann::json document;
  try {
    document = nlohmann::json::parse(text);
  } catch (const nlohmann::json::parse_error& error) {
    return {std::nullopt, Format("is not valid JSON (at byte {})", error.byte)};
  } catch (const nlohmann::json::exception&) {
    return {std::nullopt, "holds a number out of range"};
  }
  if (!document.is_object()) {
    return {std::nullopt, Format("is {}, not a JSON object", KindOfJson(document.type_name()))};
  }
  AppSettings::Flags flags;
  for (const auto& [key, value] : document.items()) {
    if (value.is_boolean()) {
      flags[key] = value.get<bool>();
    } else {
      // A switch that reads as off, unnoticed, is an event that never starts.
      Log::Warning("{}: the switch {} is left out: it is {}, not true or false", source, Log::Quoted(key),
                   KindOfJson(value.type_name()));
    }
  }
  return {std::move(flags), {}};
}

}  // namespace

WebRemoteConfig::WebRemoteConfig(const AppSettings& settings, std::filesystem::path cacheFile, HttpClient& http,
                                 FrameQueue& queue)
    : _settings(settings), _cacheFile(std::move(cacheFile)), _http(http), _queue(queue) {}

void WebRemoteConfig::Fetch(std::string_view environmentId, std::function<void(ConfigOrigin)> done) {
  const std::string url = ServerAddress(_settings, kUrlSetting);
  if (url.empty()) {
    _queue.Post([this, done = std::move(done)] {
      _flags = _settings.RemoteDefaults();
      done(ConfigOrigin::Defaults);
    });
    return;
  }
  _http.Get(environmentId.empty() ? url : WithQuery(url, "environment", environmentId), kLargestAnswer,
            [this, done = std::move(done)](const HttpResponse& response) { done(Adopt(response)); });
}

ConfigOrigin WebRemoteConfig::Adopt(const HttpResponse& response) {
  std::string problem = response.error;
  if (response.tooLarge) {
    problem = Format("the answer holds more than {} bytes, and a real one is far below that", kLargestAnswer);
  } else if (response.Ok()) {
    auto fresh = ParseFlags(response.body, kUrlSetting);
    if (fresh.flags) {
      _flags = std::move(*fresh.flags);
      std::ignore = WriteFileAtomically(_cacheFile, response.body);
      return ConfigOrigin::Remote;
    }
    problem = "the answer " + fresh.problem;
  }
  Log::Warning("No remote configuration from {}: {}", kUrlSetting, problem);
  auto cached = ParseFlags(ReadFile(_cacheFile, kLargestAnswer).value_or(""), _cacheFile.string()).flags;
  _flags = cached ? std::move(*cached) : _settings.RemoteDefaults();
  return cached ? ConfigOrigin::Cached : ConfigOrigin::Defaults;
}

bool WebRemoteConfig::GetBool(std::string_view key, bool fallback) const {
  const auto found = _flags.find(key);
  return found == _flags.end() ? fallback : found->second;
}

}  // namespace Korvane::Gushmore
