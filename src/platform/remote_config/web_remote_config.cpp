#include "platform/remote_config/web_remote_config.h"

#include <nlohmann/json.hpp>

#include <tuple>
#include <utility>

#include "engine/base/log.h"
#include "platform/files/files.h"
#include "platform/http/url.h"

namespace Korvane::Gushmore {
namespace {

std::optional<AppSettings::Flags> ParseFlags(const std::string& text) {
  const auto document = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (!document.is_object()) return std::nullopt;
  AppSettings::Flags flags;
  for (const auto& [key, value] : document.items()) {
    if (value.is_boolean()) flags[key] = value.get<bool>();
  }
  return flags;
}

}  // namespace

WebRemoteConfig::WebRemoteConfig(const AppSettings& settings, std::filesystem::path cacheFile, HttpClient& http,
                                 FrameQueue& queue)
    : _settings(settings), _cacheFile(std::move(cacheFile)), _http(http), _queue(queue) {}

void WebRemoteConfig::Fetch(std::string_view environmentId, std::function<void(ConfigOrigin)> done) {
  const std::string url = _settings.Get("remote_config_url");
  if (url.empty()) {
    _queue.Post([this, done = std::move(done)] {
      _flags = _settings.RemoteDefaults();
      done(ConfigOrigin::Defaults);
    });
    return;
  }
  _http.Get(environmentId.empty() ? url : WithQuery(url, "environment", environmentId),
            [this, done = std::move(done)](const HttpResponse& response) { done(Adopt(response)); });
}

ConfigOrigin WebRemoteConfig::Adopt(const HttpResponse& response) {
  if (auto fresh = response.Ok() ? ParseFlags(response.body) : std::nullopt) {
    _flags = std::move(*fresh);
    std::ignore = WriteFileAtomically(_cacheFile, response.body);
    return ConfigOrigin::Remote;
  }
  Log::Warning("No remote configuration: {}", response.Ok() ? "the answer is not a JSON object" : response.error);
  const auto cached = ParseFlags(ReadFile(_cacheFile).value_or(""));
  _flags = cached.value_or(_settings.RemoteDefaults());
  return cached ? ConfigOrigin::Cached : ConfigOrigin::Defaults;
}

bool WebRemoteConfig::GetBool(std::string_view key, bool fallback) const {
  const auto found = _flags.find(key);
  return found == _flags.end() ? fallback : found->second;
}

}  // namespace Korvane::Gushmore
