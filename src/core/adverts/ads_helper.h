#pragma once

#include <string>

#include "core/boot/boot_component.h"
#include "engine/base/event.h"
#include "platform/adverts/adverts.h"

namespace Korvane::Gushmore {

/// The game's one way to adverts: rewarded videos, interstitials and the banner.
///
/// `Context::AdsHelper().PlayVideo({this, &Lamp::Grant}, "lamp");`
class AdsHelper final : public BootComponent<AdsHelper> {
 public:
  /// The preference that counts interstitials towards the no-adverts offer.
  static constexpr const char* INTERSTITIAL_COUNT = "INTERSTITIAL";

  /// Raised with whether a video can be shown.
  Event<bool> OnVideoStateChanged;

  /// Adverts work from 15 s of play after the first call; later calls do nothing.
  void InitAds(bool accepted);
  bool IsInitialized() const { return _initialized; }
  bool isAdsOff() const;

  bool HasVideo() const;
  /// Stops play time while the video runs. `onRewarded` is called only if it pays, and only in the same scene.
  void PlayVideo(Action onRewarded, const std::string& placement);
  /// Five minutes have passed since the last video began.
  bool IsAvailable() const;

  void ShowInterstitialIfNeed();

  void SetBannerVisible(bool visible);
  void LoadBanner() const;
  void ShowBanner() const;
  void HideBanner() const;
  void DestroyBanner() const;

 private:
  void Awake() override;
  void FixedUpdate() override;
  void OnApplicationPause(bool paused) override;

  void BindAdEvents();
  Routine PreloadAds();
  void OnAdvertEvent(AdvertEvent event, const std::string& detail);
  void OnAvailabilityChanged(bool available);
  void OnRewarded();
  void CheckShowed();
  void OnInterstitialShown();
  void OnImpression(const AdvertImpression& impression);

  bool _starting = false;
  bool _initialized = false;
  Action _onVideoShown;
  std::string _adsPlacement;
  bool _rewarded = false;
  Job _showedCheck;
  float _interstitialTimer = 0;
  bool _canTrackImpression = true;
};

}  // namespace Korvane::Gushmore
