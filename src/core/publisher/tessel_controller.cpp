/*
 * Starts the publisher's services with keys from the app settings and gives them a user id, then
 * starts adverts, analytics and the services controller, in that order. The completion callback is
 * not called here but handed to that controller. The user id is kept in the saved data, so it
 * outlives the component.
 */
#include "core/publisher/tessel_controller.h"

#include <string>
#include <utility>

#include "core/adverts/ads_helper.h"
#include "core/analytics/amplitude_event_sender.h"
#include "platform/platform.h"

namespace Korvane::Gushmore {

namespace {

constexpr const char* kPlayerId = "PLAYER_ID";
constexpr float kTrackingAuthorizationSeconds = 10;

PublisherOptions StartOptions(const AppSettings& settings) {
  return {
      .appId = settings.Get("publisher_app_id"),
      .appSecret = settings.Get("publisher_app_secret"),
      .crashReports = true,
      .gameCenterAutoStart = true,
      .attribution = {.developerKey = settings.Get("attribution_developer_key"),
                      .storeAppId = settings.Get("attribution_store_app_id"),
                      .appInviteLinkId = settings.Get("attribution_invite_link_id"),
                      .forwardMetrics = true,
                      .trackingAuthorizationSeconds = kTrackingAuthorizationSeconds},
  };
}

// Makes an id when none is saved and stores it, so later runs report the same player. An empty
// saved id counts as none.
void AuthorizeUser() {
  std::string id = Context::DataHelper().GetString(kPlayerId);
  if (id.empty()) {
    id = Platform::Publisher().GenerateUserId();
    Context::DataHelper().SetString(kPlayerId, id);
  }
  Platform::Publisher().SetUserId(id);
}

}  // namespace

GUSHMORE_COMPONENT(TesselController);

void TesselController::Initialize(AdsHelper& advertisingManager, Action onComplete) {
  // Comes before AuthorizeUser, so that the user id goes to a publisher already started.
  Platform::Publisher().Start(StartOptions(Platform::Settings()));
  AuthorizeUser();
  advertisingManager.InitAds(true);
  Context::Analytics().Init();
  // The assignment destroys the controller of an earlier call, so a reference taken from Services
  // before this has to be fetched again.
  _services = std::make_unique<TesselServicesController>(std::move(onComplete));
}

}  // namespace Korvane::Gushmore
