#pragma once

#include <initializer_list>
#include <utility>

#include "platform/adverts/adverts.h"
#include "platform/frame_queue.h"
#include "platform/screens/system_screens.h"

namespace Korvane::Gushmore {

/// Adverts made of our own cards. They need no network and track nothing, so consent and keys do not matter to them.
class HouseAdverts final : public AdvertNetwork {
 public:
  HouseAdverts(SystemScreens& screens, FrameQueue& queue) : _screens(screens), _queue(queue) {}

  void SetEventHandler(EventHandler handler) override { _eventHandler = std::move(handler); }
  void SetImpressionHandler(ImpressionHandler handler) override { _impressionHandler = std::move(handler); }

  void SetConsent(bool /*accepted*/) override {}
  void SetMetaData(std::string_view /*key*/, std::string_view /*value*/) override {}
  void Start(std::string_view appKey) override;
  void ValidateIntegration() override;
  /// A card counts frames, and a paused game has none.
  void SetPaused(bool /*paused*/) override {}
  std::string AdvertisingId() const override { return "00000000-0000-0000-0000-000000000000"; }

  bool IsRewardedAvailable() const override { return _started && !_showingCard; }
  void ShowRewarded() override;

  void LoadInterstitial() override;
  bool IsInterstitialReady() const override { return _interstitialLoaded && !_showingCard; }
  void ShowInterstitial() override;

  void LoadBanner(BannerSize size) override;
  void DisplayBanner() override;
  void HideBanner() override;
  void DestroyBanner() override;
  bool IsBannerShown() const override { return _bannerShown; }

 private:
  void Report(AdvertEvent event, std::string detail = "");
  void Report(std::initializer_list<AdvertEvent> events);
  void ReportImpression(std::string adUnit);

  SystemScreens& _screens;
  FrameQueue& _queue;
  EventHandler _eventHandler;
  ImpressionHandler _impressionHandler;
  bool _started = false;
  bool _showingCard = false;
  bool _interstitialLoaded = false;
  bool _bannerLoaded = false;
  bool _bannerShown = false;
};

}  // namespace Korvane::Gushmore
