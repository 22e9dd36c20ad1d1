/*
 * Turns the advert network's events into game state: stopped time, muted sound, rewards, the
 * banner and analytics. InitAds binds the handlers and starts the network, and a routine of timed
 * preloads then sets `_initialized`, without which nothing is shown. A video runs from PlayVideo,
 * which keeps the reward callback, through OnAdvertEvent to OnRewarded, which queues that
 * callback, and to CheckShowed, which reports a cancel if no reward came. Videos and interstitials
 * share one timer, so either of them delays the next interstitial.
 */
#include "core/adverts/ads_helper.h"

#include <utility>

#include "core/adverts/advert_reports.h"
#include "core/analytics/amplitude_events_keys.h"
#include "core/boot/in_game_services_handler.h"
#include "core/messaging/messenger.h"
#include "core/premium/prem_purchase_utils.h"
#include "core/scheduling/thread_helper.h"
#include "core/sessions/constants.h"
#include "core/sessions/session_utils.h"
#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "engine/base/numbers.h"
#include "engine/base/preferences.h"
#include "engine/scene/scenes.h"
#include "locations/table/location_utils.h"
#include "platform/platform.h"
#include "tutorial/model/tutorial_utils.h"
#include "ui/dialogs/oil_dialogs_container.h"
#include "ui/helpers/safe_area_bottom_resizer.h"

namespace Korvane::Gushmore {

namespace {

constexpr float kSecondsBetweenInterstitials = 120;
constexpr int kInterstitialsPerOffer = 5;
constexpr float kRetrySeconds = 10;
constexpr float kLateRewardSeconds = 2;
constexpr float kImpressionDelay = 3;
constexpr Ticks kVideoCooldown = 5 * kTicksPerMinute;

void SetMuted(bool muted) { Platform::Audio().SetListenerVolume(muted ? 0 : 1); }

void SetGameHeld(bool held) {
  Time::SetScale(held ? 0 : 1);
  SetMuted(held);
}

// Days 0 to 6 make seven, to match the seven-day click count that this guards.
bool IsFirstWeek() { return SessionUtils::GetDaysAfterInstallation() <= 6; }

void LoadInterstitial() { Platform::Adverts().LoadInterstitial(); }

void LoadSmartBanner() { Platform::Adverts().LoadBanner(BannerSize::Smart); }

void ShowBannerWhereItBelongs() {
  if (Scenes::ActiveName() == "bank" || Scenes::ActiveName() == "mine") {
    Platform::Adverts().DisplayBanner();
  } else {
    Platform::Adverts().HideBanner();
  }
}

void AppendInterstitialCount() {
  const int shown = Preferences::GetInt(AdsHelper::INTERSTITIAL_COUNT);
  // The stored count runs from 0 to 4: when it is 4, the interstitial just shown is the fifth, so
  // the offer is due and the count goes back to 0.
  const bool isOfferDue = shown >= kInterstitialsPerOffer - 1;
  const auto dialogs = InGameServicesHandler::Instance().OilDialogsContainer();
  if (isOfferDue && dialogs) dialogs->ShowNoAds();
  Preferences::SetInt(AdsHelper::INTERSTITIAL_COUNT, isOfferDue ? 0 : shown + 1);
}

}  // namespace

GUSHMORE_COMPONENT(AdsHelper);

void AdsHelper::Awake() {
  // Dropping the callback on a scene load keeps a late reward from calling into the scene that was
  // left.
  Scenes::OnLoaded().Add(this, [this] { _onVideoShown = nullptr; });
  // Locations leave the banner alone once adverts are off, so one that is up at that moment would stay for good.
  Messenger::AddListener(MessengerKeys::PremPurchased, this, [this] {
    if (isAdsOff()) HideBanner();
  });
  Context::OnSaveReplaced().Add(this, [this] { HideBanner(); });
}

void AdsHelper::FixedUpdate() { _interstitialTimer += Time::kFixedStepSeconds; }

void AdsHelper::OnApplicationPause(bool paused) { Platform::Adverts().SetPaused(paused); }

void AdsHelper::InitAds(bool accepted) {
  // The flag is tested and set in one step and is not cleared again, so the handlers are bound
  // once and a later call cannot change the consent.
  if (std::exchange(_starting, true)) return;
  AdvertNetwork& network = Platform::Adverts();
  network.SetConsent(accepted);
  // The flag is the reverse of consent: accepting sends the text of false.
  network.SetMetaData("do_not_sell", ToText(!accepted));
  // Handlers and consent must be in place before Start, or the first events could find nobody
  // listening.
  BindAdEvents();
  network.Start(Platform::Settings().Get("advert_app_key"));
  StartRoutine(PreloadAds());
}

void AdsHelper::BindAdEvents() {
  Platform::Adverts().SetEventHandler(Callback<AdvertEvent, const std::string&>(this, &AdsHelper::OnAdvertEvent));
  Platform::Adverts().SetImpressionHandler(Callback<const AdvertImpression&>(this, &AdsHelper::OnImpression));
}

// The waits add up to 15 s: the interstitial is requested at 5 s and the banner at 10 s. Until the
// last wait ends, the show and banner methods do nothing.
Routine AdsHelper::PreloadAds() {
  co_await Seconds(2);
  Platform::Adverts().ValidateIntegration();
  co_await Seconds(3);
  LoadInterstitial();
  co_await Seconds(5);
  LoadSmartBanner();
  co_await Seconds(5);
  _initialized = true;
}

bool AdsHelper::isAdsOff() const {
  using enum PremPurchaseType;
  return PremPurchaseUtils::IsPurchased(
      {VIP, PRO_KIT, START_KIT, GUSHMORE_VIP_OFFER, GUSHMORE_NEW_PLAYER_OFFER, NO_ADS});
}

bool AdsHelper::HasVideo() const { return Platform::Adverts().IsRewardedAvailable(); }

void AdsHelper::PlayVideo(Action onRewarded, const std::string& placement) {
  // Left waiting, the check of the video before would judge this one.
  if (_showedCheck.IsRunning()) CheckShowed();
  // CheckShowed reads both of these fields, so they may be overwritten only after it has settled
  // the video before.
  _rewarded = false;
  _adsPlacement = placement;
  if (!_initialized || !HasVideo()) return;
  Platform::Adverts().ShowRewarded();
  // Time and sound stop here without waiting for RewardedStarted. RewardedClosed or
  // RewardedShowFailed gives both back.
  SetGameHeld(true);
  _onVideoShown = std::move(onRewarded);
  _interstitialTimer = 0;
  // The cooldown counts from the start of the video, whether or not it pays a reward.
  Context::DataHelper().SetLong(Constants::BONUSES_AVAILABLE_TIME, Clock::UtcTicks());
}

bool AdsHelper::IsAvailable() const {
  const Ticks lastVideo = Context::DataHelper().GetLong(Constants::BONUSES_AVAILABLE_TIME);
  // A video begun at 12:00 blocks until 12:05, and exactly 12:05 passes. A clock set back also
  // reads as not yet available, and an extreme saved value is clamped instead of wrapping round.
  return SaturatingSubtract(Clock::UtcTicks(), lastVideo) >= kVideoCooldown;
}

void AdsHelper::ShowInterstitialIfNeed() {
  const bool isDue = _initialized && !isAdsOff() && _interstitialTimer >= kSecondsBetweenInterstitials &&
                     Platform::Adverts().IsInterstitialReady() &&
                     LocationUtils::GetVisitsCount(LocationType::DESERT) > 0 &&
                     TutorialUtils::IsFinished(TUTOR_BRANCH::MAIN, TUTOR_NAME_ID::MINE_MEETING_IN_MAP);
  if (!isDue) return;
  Platform::Adverts().ShowInterstitial();
  // Requests the next one at once, so that it has the 120 s of the timer to load.
  LoadInterstitial();
  _interstitialTimer = 0;
  SetMuted(true);
}

void AdsHelper::SetBannerVisible(bool visible) {
  if (!_initialized) return;
  // Switched-off adverts win over `visible`: the banner is destroyed even when the caller asks to
  // show it.
  if (isAdsOff()) {
    DestroyBanner();
  } else if (visible) {
    ShowBanner();
    if (const auto panel = Scenes::Find<SafeAreaBottomResizer>()) panel->UpBottomPanel();
  } else {
    HideBanner();
  }
}

void AdsHelper::LoadBanner() const {
  if (_initialized) Platform::Adverts().LoadBanner(BannerSize::Standard);
}

void AdsHelper::ShowBanner() const {
  if (_initialized) Platform::Adverts().DisplayBanner();
}

void AdsHelper::HideBanner() const {
  if (_initialized) Platform::Adverts().HideBanner();
}

void AdsHelper::DestroyBanner() const {
  if (_initialized) Platform::Adverts().DestroyBanner();
}

void AdsHelper::OnAdvertEvent(AdvertEvent event, const std::string& detail) {
  using enum AdvertEvent;
  AdvertReports::LogEvent(event, detail);
  switch (event) {
    case RewardedAvailable:
    case RewardedUnavailable:
      OnAvailabilityChanged(event == RewardedAvailable);
      break;
    case RewardedStarted:
      AdvertReports::SendEvent(AmplitudeEventsKeys::ad_reward_show, _adsPlacement);
      SetGameHeld(true);
      break;
    case RewardedEnded:
      AdvertReports::SendEvent(AmplitudeEventsKeys::ad_reward_shown, _adsPlacement);
      // Time runs again when the video ends, but the sound stays muted until RewardedClosed.
      Time::SetScale(1);
      break;
    case RewardedEarned:
      OnRewarded();
      break;
    case RewardedClosed:
      SetGameHeld(false);
      // The reward may arrive after the close, so the verdict waits 2 s. The job is kept so that
      // PlayVideo can settle it sooner.
      _showedCheck = Invoke(kLateRewardSeconds, &AdsHelper::CheckShowed);
      break;
    case RewardedShowFailed:
      SetGameHeld(false);
      AdvertReports::SendEvent(AmplitudeEventsKeys::ad_reward_cancel, _adsPlacement);
      break;
    case RewardedClicked:
      if (IsFirstWeek()) Messenger::Broadcast(MessengerKeys::ADS_CLICKED_COUNT_CHANGED);
      // In the first week a click on a video is both broadcast and counted; a click on an
      // interstitial is only counted.
      [[fallthrough]];
    case InterstitialClicked:
      if (IsFirstWeek()) SessionUtils::AppendAdsClicksInSevenDays();
      break;
    case InterstitialOpened:
      AdvertReports::SendEvent(AmplitudeEventsKeys::ad_interstitial_show, AdvertReports::GetPlacement());
      SetMuted(true);
      break;
    case InterstitialShowSucceeded:
      OnInterstitialShown();
      break;
    case InterstitialClosed:
    case InterstitialShowFailed:
      SetMuted(false);
      break;
    case InterstitialLoadFailed:
      if (Platform::Device().IsInternetReachable()) Invoke(kRetrySeconds, LoadInterstitial);
      break;
    case BannerLoaded:
      // Loading alone must not put a banner on the screen; that is left to DisplayBanner.
      Platform::Adverts().HideBanner();
      break;
    case BannerLoadFailed:
      // Each failure arms another try 10 s later, so loading repeats until it succeeds.
      Invoke(kRetrySeconds, LoadSmartBanner);
      break;
    case BannerScreenPresented:
      ShowBannerWhereItBelongs();
      break;
    case RewardedOpened:
    case InterstitialReady:
    case BannerClicked:
    case BannerLeftApplication:
      break;
  }
}

void AdsHelper::OnAvailabilityChanged(bool available) {
  // Listeners are called from the thread helper's queue, not from inside the network's callback.
  Context::ThreadHelper().Enqueue(Action(this, [this, available] { OnVideoStateChanged.Invoke(available); }));
}

void AdsHelper::OnRewarded() {
  // Set at once, not in the queued action, so that CheckShowed sees the reward even if the
  // callback has yet to run.
  _rewarded = true;
  SessionUtils::AppendAdsShown();
  // The field is emptied before the call, so a callback that starts another video can store a new
  // one without losing it.
  Context::ThreadHelper().Enqueue(Action(this, [this] { std::exchange(_onVideoShown, nullptr)(); }));
}

void AdsHelper::CheckShowed() {
  // PlayVideo may call this ahead of time; without the stop, the pending check would run again and
  // judge the next video.
  _showedCheck.Stop();
  // With a close at 0 s and a reward at 1.5 s, the check at 2 s finds the flag set and sends
  // nothing. Reading it also clears it.
  if (!std::exchange(_rewarded, false)) AdvertReports::SendEvent(AmplitudeEventsKeys::ad_reward_cancel, _adsPlacement);
}

void AdsHelper::OnInterstitialShown() {
  AdvertReports::SendEvent(AmplitudeEventsKeys::ad_interstitial_shown, AdvertReports::GetPlacement());
  SessionUtils::AppendAdsShown();
  if (!isAdsOff()) AppendInterstitialCount();
}

void AdsHelper::OnImpression(const AdvertImpression& impression) {
  // After one report the gate stays shut for 3 s, and impressions in between are dropped, not
  // queued. Of impressions at 0, 1 and 4 s, the first and the last are sent.
  if (!std::exchange(_canTrackImpression, false)) return;
  AdvertReports::SendImpression(impression);
  Invoke(kImpressionDelay, [this] { _canTrackImpression = true; });
}

}  // namespace Korvane::Gushmore
