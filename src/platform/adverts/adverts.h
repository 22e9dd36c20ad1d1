#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace Korvane::Gushmore {

enum class AdvertEvent {
  RewardedAvailable,
  RewardedUnavailable,
  RewardedOpened,
  RewardedStarted,
  RewardedEnded,
  RewardedEarned,
  RewardedClosed,
  RewardedShowFailed,
  RewardedClicked,
  InterstitialReady,
  InterstitialLoadFailed,
  InterstitialOpened,
  InterstitialShowSucceeded,
  InterstitialShowFailed,
  InterstitialClicked,
  InterstitialClosed,
  BannerLoaded,
  BannerLoadFailed,
  BannerClicked,
  BannerScreenPresented,
  BannerLeftApplication,
};

enum class BannerSize { Standard, Smart };

/// What the advert network reports about one shown advert.
struct AdvertImpression {
  std::string adNetwork;
  std::string adUnit;
  std::string instanceName;
  std::string instanceId;
  std::string auctionId;
  std::string country;
  std::string ab;
  std::string segmentName;
  std::string placement;
  std::string precision;
  std::string encryptedCpm;
  std::optional<double> revenue;
  std::optional<double> lifetimeRevenue;
  std::optional<int> conversionValue;
};

/// Rewarded videos, interstitials and the banner. Adverts run at time scale 0 too.
class AdvertNetwork {
 public:
  /// The banner's height in canvas units, at the bottom of the screen.
  static constexpr float kBannerHeight = 85;

  /// `detail` is the error text of a failure and otherwise empty.
  using EventHandler = std::function<void(AdvertEvent event, const std::string& detail)>;
  using ImpressionHandler = std::function<void(const AdvertImpression&)>;

  virtual ~AdvertNetwork() = default;

  /// Each replaces the handler set before.
  virtual void SetEventHandler(EventHandler handler) = 0;
  virtual void SetImpressionHandler(ImpressionHandler handler) = 0;

  virtual void SetConsent(bool accepted) = 0;
  virtual void SetMetaData(std::string_view key, std::string_view value) = 0;
  /// Nothing loads or shows before this.
  virtual void Start(std::string_view appKey) = 0;
  virtual void ValidateIntegration() = 0;
  virtual void SetPaused(bool paused) = 0;
  virtual std::string AdvertisingId() const = 0;

  virtual bool IsRewardedAvailable() const = 0;
  /// Reports Opened and Started, then Ended and Earned if the player watches to the end, then Closed; or ShowFailed.
  virtual void ShowRewarded() = 0;

  virtual void LoadInterstitial() = 0;
  virtual bool IsInterstitialReady() const = 0;
  /// Reports Opened and ShowSucceeded, then Closed; or ShowFailed.
  virtual void ShowInterstitial() = 0;

  virtual void LoadBanner(BannerSize size) = 0;
  virtual void DisplayBanner() = 0;
  virtual void HideBanner() = 0;
  virtual void DestroyBanner() = 0;
  /// Whether the banner covers the bottom of the screen now.
  virtual bool IsBannerShown() const = 0;
};

}  // namespace Korvane::Gushmore
