/*
 * Plays the advert network's part with cards from the system screens, while a few flags track what
 * is loaded and showing. Events are posted to the frame queue and reach whichever handler is set
 * when the queue runs them. Rewarded videos and interstitials share one showing flag, so neither
 * starts while the other's card is up.
 */
#include "platform/adverts/house_adverts.h"

#include "engine/base/log.h"

namespace Korvane::Gushmore {

using enum AdvertEvent;

void HouseAdverts::Start(std::string_view /*appKey*/) {
  // The exchange lets only the first call through, so a repeated Start prepares nothing and
  // reports nothing.
  if (std::exchange(_started, true)) return;
  _screens.PrepareAdverts();
  Report(RewardedAvailable);
}

void HouseAdverts::ValidateIntegration() {
  if (!_started || !_eventHandler) Log::Warning("The adverts are not started, or nothing listens to them");
}

void HouseAdverts::ShowRewarded() {
  if (!IsRewardedAvailable()) {
    Report(RewardedShowFailed, "no video is available");
    return;
  }
  _screens.ShowRewardedCard([this](bool watched) {
    _showingCard = false;
    if (watched) Report({RewardedEnded, RewardedEarned});
    Report({RewardedClosed, RewardedAvailable});
  });
  // Set after the card is requested, so the card must not call back from within that call, or the
  // flag would stay true and block further cards.
  _showingCard = true;
  Report({RewardedUnavailable, RewardedOpened, RewardedStarted});
  ReportImpression("rewarded_video");
}

void HouseAdverts::LoadInterstitial() {
  if (!_started) {
    Report(InterstitialLoadFailed, "the adverts are not started");
    return;
  }
  _interstitialLoaded = true;
  Report(InterstitialReady);
}

void HouseAdverts::ShowInterstitial() {
  if (!IsInterstitialReady()) {
    Report(InterstitialShowFailed, "no interstitial is ready");
    return;
  }
  _screens.ShowInterstitialCard([this] {
    _showingCard = false;
    Report(InterstitialClosed);
  });
  _showingCard = true;
  // Showing uses up the loaded advert, so LoadInterstitial must be called again before the next
  // one.
  _interstitialLoaded = false;
  Report({InterstitialOpened, InterstitialShowSucceeded});
  ReportImpression("interstitial");
}

void HouseAdverts::LoadBanner(BannerSize /*size*/) {
  if (!_started) {
    Report(BannerLoadFailed, "the adverts are not started");
    return;
  }
  _bannerLoaded = true;
  Report(BannerLoaded);
}

void HouseAdverts::DisplayBanner() {
  if (!_bannerLoaded) return;
  _bannerShown = true;
  _screens.SetBannerVisible(true);
}

void HouseAdverts::HideBanner() {
  _bannerShown = false;
  _screens.SetBannerVisible(false);
}

void HouseAdverts::DestroyBanner() {
  // Unlike after HideBanner alone, a new LoadBanner is needed before DisplayBanner works again.
  _bannerLoaded = false;
  HideBanner();
}

void HouseAdverts::Report(AdvertEvent event, std::string detail) {
  // Captures this, so the object must outlive its queued reports.
  _queue.Post([this, event, detail = std::move(detail)] {
    // A copy, because the handler may replace itself.
    if (const auto handler = _eventHandler) handler(event, detail);
  });
}

void HouseAdverts::Report(std::initializer_list<AdvertEvent> events) {
  for (const AdvertEvent event : events) Report(event);
}

void HouseAdverts::ReportImpression(std::string adUnit) {
  AdvertImpression impression;
  impression.adNetwork = "house";
  impression.adUnit = std::move(adUnit);
  impression.instanceName = "card";
  // Sets the optional to a revenue of zero, which differs from leaving it empty.
  impression.revenue = 0;
  _queue.Post([this, impression] {
    if (const auto handler = _impressionHandler) handler(impression);
  });
}

}  // namespace Korvane::Gushmore
