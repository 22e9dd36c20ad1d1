/*
 * Builds the desktop's services from the launch options and drives them frame by frame. Settings
 * are loaded early, because the device, the store, the cloud folder and the remote configuration
 * are made from them. Many services are given the same frame queue, which BeginFrame pumps to run
 * their callbacks. An isolated launch gets no speaker, a loopback-only HTTP client and a
 * reachability worked out from the settings.
 */
#include "platform/desktop_platform.h"

#include <cstdlib>

#include "engine/base/game_time.h"
#include "engine/content/content.h"
#include "platform/http/server_settings.h"
#include "platform/http/url.h"
#include "platform/links/link_settings.h"
#include "platform/version.h"

namespace Korvane::Gushmore {
namespace {

// A link to nothing, or a loop of links, is a settings file that cannot be read, not a missing one.
bool HasEntry(const std::filesystem::path& path) {
  std::error_code error;
  // An error other than "not found", such as a folder that may not be searched, also counts as an
  // entry.
  return std::filesystem::symlink_status(path, error).type() != std::filesystem::file_type::not_found;
}

AppSettings LoadSettings(const LaunchOptions& options) {
  AppSettings settings;
  settings.Overlay(Content::Root() / "settings.json");
  // A file named at launch takes the place of the one in the data folder, and is not checked for
  // existence here.
  if (!options.settingsFile.empty()) {
    settings.Overlay(options.settingsFile);
  } else if (const auto own = options.dataFolder / "settings.json"; HasEntry(own)) {
    settings.Overlay(own);
  }
  WarnOfUnusableServers(settings);
  WarnOfUnusableLinks(settings);
  return settings;
}

DeviceFacts FactsOf(const LaunchOptions& options, const std::filesystem::path& folder, const AppSettings& settings) {
  DeviceFacts facts{folder, GameVersion(), options.developer, options.language};
  if (options.isolated) {
    // Isolated, the real network is not asked: one loopback URL among the settings makes the
    // device reachable, none makes it unreachable.
    facts.reachable =
        std::ranges::any_of(settings.All(), [](const auto& setting) { return IsLoopbackUrl(setting.second); });
  }
  return facts;
}

}  // namespace

// Members are built in the order the header declares them, so what others are built from must
// stand before them. The installation comes last, as it takes pointers to the services, and so is
// destroyed first.
DesktopPlatform::DesktopPlatform(const LaunchOptions& options)
    : _isolated(options.isolated),
      _folder(options.dataFolder),
      _settings(LoadSettings(options)),
      _preferences(_folder.Path() / "preferences.json"),
      _device(FactsOf(options, _folder.Path(), _settings)),
      _mixer(Content::Root() / "sounds", options.isolated ? nullptr : OpenSpeaker()),
      _adverts(_screens, _queue),
      _store(DesktopStore::IsSandbox(_settings.Get("store")), _screens, _queue),
      _gameServices(_screens, _queue),
      _journal(_folder.Path() / "analytics.jsonl"),
      _analytics(_journal, _queue),
      _publisher(_journal, options.seed),
      _cloud(FolderCloud::FolderOf(_settings.Get("cloud_dir"), _folder.Path(), std::getenv("HOME")), _queue),
      _http({.loopbackOnly = options.isolated}, _queue),
      _remoteConfig(_settings, _folder.Path() / "remote_config.json", _http, _queue),
      _notifications(options.launcher),
      _links(Content::Root() / "pages", options.launcher),
      _pictures(_folder.Path(), _queue),
      _installation(Services()) {}

void DesktopPlatform::BeginFrame() {
  // A simulated clock would otherwise run minutes ahead of a server on this very machine.
  if (_isolated) {
    _http.AwaitNewAnswers(std::chrono::seconds(2));
    _pictures.AwaitStored(std::chrono::seconds(2));
  }
  // Clips advance by one fixed step a call, so this must run once a frame.
  _mixer.Update(Time::kFrameSeconds);
  _queue.Pump();
}

PlatformServices DesktopPlatform::Services() {
  return {.audio = &_mixer,
          .adverts = &_adverts,
          .store = &_store,
          .analytics = &_analytics,
          .publisher = &_publisher,
          .cloud = &_cloud,
          .gameServices = &_gameServices,
          .remoteConfig = &_remoteConfig,
          .notifications = &_notifications,
          .http = &_http,
          .links = &_links,
          .device = &_device,
          .pictures = &_pictures,
          .settings = &_settings};
}

}  // namespace Korvane::Gushmore
