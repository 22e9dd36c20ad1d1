#pragma once

#include <string>
#include <vector>

#include "engine/base/ref.h"
#include "platform/screens/system_screens.h"

namespace Korvane::Gushmore {

class Object;
class SystemCard;

/// Draws the platform's screens from `content/templates/platform`. They outlive scenes, as a phone's would.
class TemplateScreens final : public SystemScreens {
 public:
  void ShowRewardedCard(std::function<void(bool)> closed) override;
  void ShowInterstitialCard(std::function<void()> closed) override;
  void SetBannerVisible(bool visible) override;
  void ShowPurchase(const StoreProduct& product, std::function<void(bool)> closed) override;
  void ShowNotice(SystemNotice notice) override;
  void PrepareAdverts() override;

  /// What the back key does while a card is up. False when there is none.
  bool CloseTopCard();

 private:
  Ref<SystemCard> Open(const std::string& name);

  std::vector<Ref<SystemCard>> _cards;
  Ref<Object> _banner;
};

}  // namespace Korvane::Gushmore
