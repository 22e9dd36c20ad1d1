#pragma once

#include "platform/adverts/adverts.h"
#include "platform/analytics/analytics.h"
#include "platform/audio/audio.h"
#include "platform/cloud/cloud.h"
#include "platform/device/device.h"
#include "platform/game_services/game_services.h"
#include "platform/http/http.h"
#include "platform/links/links.h"
#include "platform/notifications/notifications.h"
#include "platform/pictures/pictures.h"
#include "platform/publisher/publisher.h"
#include "platform/remote_config/remote_config.h"
#include "platform/settings/settings.h"
#include "platform/store/store.h"

namespace Korvane::Gushmore {

/// One implementation of everything the game asks of its device. A test may copy the installed set, swap one service
/// for a fake and install the copy.
struct PlatformServices {
  AudioDevice* audio = nullptr;
  AdvertNetwork* adverts = nullptr;
  AppStore* store = nullptr;
  AnalyticsSink* analytics = nullptr;
  PublisherServices* publisher = nullptr;
  CloudStorage* cloud = nullptr;
  GameServicesClient* gameServices = nullptr;
  RemoteConfigSource* remoteConfig = nullptr;
  NotificationCenter* notifications = nullptr;
  HttpClient* http = nullptr;
  LinkOpener* links = nullptr;
  DeviceInfo* device = nullptr;
  PictureStore* pictures = nullptr;
  const AppSettings* settings = nullptr;
};

/// How the game reaches the device. Every callback arrives on the main thread in a later frame, never inside the
/// call, and none arrives after the game has stopped. A callback may outlive its scene: it must hold weak handles.
class Platform final {
 public:
  /// Makes a set of services the current one for its own lifetime.
  class Installation final {
   public:
    explicit Installation(const PlatformServices& services);
    Installation(const Installation&) = delete;
    Installation& operator=(const Installation&) = delete;
    ~Installation();

   private:
    PlatformServices _previous;
  };

  static const PlatformServices& Services();

  /// Each throws `std::logic_error` when its service is not installed.
  static AudioDevice& Audio();
  static AdvertNetwork& Adverts();
  static AppStore& Store();
  static AnalyticsSink& Analytics();
  static PublisherServices& Publisher();
  static CloudStorage& Cloud();
  static GameServicesClient& GameServices();
  static RemoteConfigSource& RemoteConfig();
  static NotificationCenter& Notifications();
  static HttpClient& Http();
  static LinkOpener& Links();
  static DeviceInfo& Device();
  static PictureStore& Pictures();
  static const AppSettings& Settings();
};

}  // namespace Korvane::Gushmore
