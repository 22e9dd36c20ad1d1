#pragma once

#include <optional>

#include "engine/base/clock.h"
#include "platform/adverts/house_adverts.h"
#include "platform/analytics/local_analytics.h"
#include "platform/audio/voice_mixer.h"
#include "platform/cloud/folder_cloud.h"
#include "platform/device/desktop_device.h"
#include "platform/files/data_folder.h"
#include "platform/game_services/local_game_services.h"
#include "platform/http/curl_http.h"
#include "platform/launch_options.h"
#include "platform/links/desktop_links.h"
#include "platform/notifications/desktop_notifications.h"
#include "platform/pictures/folder_pictures.h"
#include "platform/platform.h"
#include "platform/preferences/json_preferences.h"
#include "platform/publisher/local_publisher.h"
#include "platform/remote_config/web_remote_config.h"
#include "platform/screens/template_screens.h"
#include "platform/store/desktop_store.h"

namespace Korvane::Gushmore {

/// Every service of the desktop, installed for as long as this object lives.
class DesktopPlatform final {
 public:
  /// Throws `StartupError` when the data folder or the settings cannot be used.
  explicit DesktopPlatform(const LaunchOptions& options);

  /// Delivers the callbacks that have come in since the last frame.
  void BeginFrame();
  void EndFrame() { _device.EndFrame(); }
  /// Goes on while the game is paused.
  void UpdateNotifications(bool gameHasFocus) { _notifications.Update(Clock::LocalTicks(), gameHasFocus); }

  JsonPreferences& PreferenceFile() { return _preferences; }
  DesktopDevice& Device() { return _device; }
  TemplateScreens& Screens() { return _screens; }
  VoiceMixer& Mixer() { return _mixer; }

 private:
  PlatformServices Services();

  bool _isolated;
  LockedDataFolder _folder;
  AppSettings _settings;
  FrameQueue _queue;
  JsonPreferences _preferences;
  DesktopDevice _device;
  VoiceMixer _mixer;
  TemplateScreens _screens;
  HouseAdverts _adverts;
  DesktopStore _store;
  LocalGameServices _gameServices;
  EventJournal _journal;
  LocalAnalytics _analytics;
  LocalPublisher _publisher;
  FolderCloud _cloud;
  CurlHttp _http;
  WebRemoteConfig _remoteConfig;
  DesktopNotifications _notifications;
  DesktopLinks _links;
  FolderPictures _pictures;
  Platform::Installation _installation;
};

}  // namespace Korvane::Gushmore
