/*
 * Passes advert activity on to the log, game analytics, install attribution and the revenue
 * report. LogEvent and SendEvent each write one entry, while SendImpression splits one impression
 * into two records with different field names. GetPlacement gives callers a place name to send
 * when the advert itself carries none.
 */
#include "core/adverts/advert_reports.h"

#include <optional>

#include "core/analytics/amplitude_event_sender.h"
#include "core/boot/context.h"
#include "core/extensions/game_extension_utils.h"
#include "engine/base/log.h"
#include "locations/scene/common_location_controller.h"
#include "platform/platform.h"

namespace Korvane::Gushmore {

namespace {

constexpr const char* kCurrency = "USD";

// Keeps an absent number apart from zero: absent becomes empty text, while zero is written out as
// a number.
template <class Number>
std::string TextOrEmpty(const std::optional<Number>& number) {
  return number ? ToText(*number) : std::string();
}

const char* NameOf(AdvertEvent event) {
  using enum AdvertEvent;
  // clang-format off
  switch (event) {
    case RewardedAvailable:
    // Both availability events share one name; LogEvent tells them apart by the flag it prints.
    case RewardedUnavailable: return "RewardedVideoAvailabilityChangedEvent";
    case RewardedOpened: return "RewardedVideoAdOpenedEvent";
    case RewardedStarted: return "RewardedVideoAdStartedEvent";
    case RewardedEnded: return "RewardedVideoAdEndedEvent";
    case RewardedEarned: return "RewardedVideoAdRewardedEvent";
    case RewardedClosed: return "RewardedVideoAdClosedEvent";
    case RewardedShowFailed: return "RewardedVideoAdShowFailedEvent";
    case RewardedClicked: return "RewardedVideoAdClickedEvent";
    case InterstitialReady: return "InterstitialAdReadyEvent";
    case InterstitialLoadFailed: return "InterstitialAdLoadFailedEvent";
    case InterstitialOpened: return "InterstitialAdOpenedEvent";
    case InterstitialShowSucceeded: return "InterstitialAdShowSucceededEvent";
    case InterstitialShowFailed: return "InterstitialAdShowFailedEvent";
    case InterstitialClicked: return "InterstitialAdClickedEvent";
    case InterstitialClosed: return "InterstitialAdClosedEvent";
    case BannerLoaded: return "BannerAdLoadedEvent";
    case BannerLoadFailed: return "BannerAdLoadFailedEvent";
    case BannerClicked: return "BannerAdClickedEvent";
    case BannerScreenPresented: return "BannerAdScreenPresentedEvent";
    case BannerLeftApplication: return "BannerAdLeftApplicationEvent";
  }
  // clang-format on
  return "";
}

}  // namespace

void AdvertReports::LogEvent(AdvertEvent event, const std::string& detail) {
  const bool isAvailability = event == AdvertEvent::RewardedAvailable || event == AdvertEvent::RewardedUnavailable;
  Log::Info("[AdsHelper] {} : {}", NameOf(event),
            isAvailability ? ToText(event == AdvertEvent::RewardedAvailable) : detail);
}

void AdvertReports::SendEvent(std::string_view eventName, const std::string& placement) {
  // The placement travels as a parameter, and the sender puts the session and day counts in front
  // of it.
  Context::Analytics().SendEvent(eventName, {{AmplitudeParameter::placement, placement}});
}

void AdvertReports::SendImpression(const AdvertImpression& impression) {
  const std::string platform = Platform::Settings().Get("advert_platform");
  // This record keeps the impression's own field names and sends its numbers as text, empty where
  // the network gave none. The keys are part of what the receiver reads, so renaming one changes
  // the report.
  const AnalyticsParameters attribution{
      {"ad_platform", platform},
      {"adNetwork", impression.adNetwork},
      {"adUnit", impression.adUnit},
      {"instanceName", impression.instanceName},
      {"currency", kCurrency},
      {"value", TextOrEmpty(impression.revenue)},
      {"auctionId", impression.auctionId},
      {"lifetimeRevenue", TextOrEmpty(impression.lifetimeRevenue)},
      {"country", impression.country},
      {"ab", impression.ab},
      {"segmentName", impression.segmentName},
      {"placement", impression.placement},
      {"instanceId", impression.instanceId},
      {"precision", impression.precision},
      {"encryptedCPM", impression.encryptedCpm},
      {"conversionValue", TextOrEmpty(impression.conversionValue)},
  };
  Platform::Publisher().TrackEvent("ad_impression", attribution);

  // Absent revenue counts as 0 here, unlike the empty text above. The cast rounds to single
  // precision before widening again, so 0.1 is sent as about 0.1000000015.
  const double value = static_cast<float>(impression.revenue.value_or(0));
  // The same impression under other keys: `adNetwork` becomes `ad_source`, `instanceName` becomes
  // `ad_unit_name` and `adUnit` becomes `ad_format`. The value stays a number.
  const AnalyticsParameters revenue{
      {"ad_platform", platform},
      {"ad_source", impression.adNetwork},
      {"ad_unit_name", impression.instanceName},
      {"ad_format", impression.adUnit},
      {"currency", kCurrency},
      {"value", value},
  };
  Platform::Analytics().LogEvent("ad_revenue", revenue);
}

std::string AdvertReports::GetPlacement() {
  // This test comes first, so until AFTER_TUTOR is available every location, the map included, is
  // reported as the tutorial.
  if (!Context::Features().IsAvailable(GameExtensionType::AFTER_TUTOR)) return "tutorial";
  const LocationType location = CurrentLocation();
  // The map has a fixed lower-case name; other locations use the text of their enumeration value.
  return location == LocationType::MAP ? "map" : ToText(location);
}

}  // namespace Korvane::Gushmore
