#pragma once

#include <functional>

#include "platform/store/store.h"

namespace Korvane::Gushmore {

enum class SystemNotice { StoreUnavailable, Achievements, Leaderboards, SignedOut };

/// What a phone's services would draw over the game.
class SystemScreens {
 public:
  virtual ~SystemScreens() = default;

  /// `closed` learns whether the card was watched to its end.
  virtual void ShowRewardedCard(std::function<void(bool watched)> closed) = 0;
  virtual void ShowInterstitialCard(std::function<void()> closed) = 0;
  virtual void SetBannerVisible(bool visible) = 0;
  virtual void ShowPurchase(const StoreProduct& product, std::function<void(bool confirmed)> closed) = 0;
  virtual void ShowNotice(SystemNotice notice) = 0;
  /// Has the pictures of the next advert ready before it is shown.
  virtual void PrepareAdverts() = 0;
};

}  // namespace Korvane::Gushmore
