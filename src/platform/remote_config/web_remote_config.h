#pragma once

#include <filesystem>
#include <string>

#include "platform/frame_queue.h"
#include "platform/http/http.h"
#include "platform/remote_config/remote_config.h"
#include "platform/settings/settings.h"

namespace Korvane::Gushmore {

/// Reads a JSON object of switches from "remote_config_url" and keeps the last good answer for offline starts.
class WebRemoteConfig final : public RemoteConfigSource {
 public:
  WebRemoteConfig(const AppSettings& settings, std::filesystem::path cacheFile, HttpClient& http, FrameQueue& queue);

  void Fetch(std::string_view environmentId, std::function<void(ConfigOrigin)> done) override;
  bool GetBool(std::string_view key, bool fallback) const override;

 private:
  ConfigOrigin Adopt(const HttpResponse& response);

  const AppSettings& _settings;
  std::filesystem::path _cacheFile;
  HttpClient& _http;
  FrameQueue& _queue;
  AppSettings::Flags _flags;
};

}  // namespace Korvane::Gushmore
