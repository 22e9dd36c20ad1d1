/*
 * Keeps one set of service pointers for the whole program and hands the services out by reference.
 * An `Installation` puts its set in place and restores the former one when destroyed, while the
 * accessors look up the current set at each call. The pointers are not owned here, so the services
 * must outlive their use.
 */
#include "platform/platform.h"

#include <stdexcept>
#include <utility>

namespace Korvane::Gushmore {
namespace {

PlatformServices installed;

template <class Service>
Service& Require(Service* service) {
  // Fails at the first use of an absent service, so a set may leave unused ones null.
  if (service == nullptr) throw std::logic_error("A platform service is used, but none is installed");
  return *service;
}

}  // namespace

// Installations nest and must end in reverse order: with B installed over A, ending B brings A
// back.
Platform::Installation::Installation(const PlatformServices& services)
    : _previous(std::exchange(installed, services)) {}

Platform::Installation::~Installation() { installed = _previous; }

const PlatformServices& Platform::Services() { return installed; }

AudioDevice& Platform::Audio() { return Require(installed.audio); }
AdvertNetwork& Platform::Adverts() { return Require(installed.adverts); }
AppStore& Platform::Store() { return Require(installed.store); }
AnalyticsSink& Platform::Analytics() { return Require(installed.analytics); }
PublisherServices& Platform::Publisher() { return Require(installed.publisher); }
CloudStorage& Platform::Cloud() { return Require(installed.cloud); }
GameServicesClient& Platform::GameServices() { return Require(installed.gameServices); }
RemoteConfigSource& Platform::RemoteConfig() { return Require(installed.remoteConfig); }
NotificationCenter& Platform::Notifications() { return Require(installed.notifications); }
HttpClient& Platform::Http() { return Require(installed.http); }
LinkOpener& Platform::Links() { return Require(installed.links); }
DeviceInfo& Platform::Device() { return Require(installed.device); }
PictureStore& Platform::Pictures() { return Require(installed.pictures); }
const AppSettings& Platform::Settings() { return Require(installed.settings); }

}  // namespace Korvane::Gushmore
