/*
 * Empties the containers into the oil wallet on a tap, at once when ads are off and otherwise
 * through a video. On waking the button picks its icon and switches itself off if the feature is
 * not available.
 */
#include <cstdint>

#include "core/adverts/ads_helper.h"
#include "core/analytics/analytics_utils.h"
#include "core/audio/play_sound.h"
#include "core/boot/context.h"
#include "core/extensions/game_extension_utils.h"
#include "core/premium/prem_purchase_utils.h"
#include "core/wallet/counter_manager.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "extraction/containers/container_utils.h"

namespace Korvane::Gushmore {
namespace {

void CollectAll() {
  PlaySound("water_splash", 0.5F);
  for (const ContainerType type : EnumValues<ContainerType>()) {
    if (type == ContainerType::NONE) continue;
    // Read once, before the container changes, so that the same sum leaves and arrives: a filling
    // of 350 is taken out as -350 and paid in as 350.
    const std::int64_t filling = ContainerUtils::GetContainerFilling(type);
    ContainerUtils::ChangeContainerProductsCount(type, -filling, ContainerUtils::GetContainerVolume(type));
    Context::Wallet().AppendCounterValue(CounterType::OIL, static_cast<double>(filling));
  }
  // Sent once per collection, after the loop, even if the containers were all empty.
  AnalyticsUtils::SendNestedEvent("statistics_open", {"collect_all_oil"});
}

}  // namespace

/// The button that empties every container into the wallet, for a video.
class CollectOilBarrels final : public Component {
 public:
  void Declare(Fields& fields) override {
    fields("icon", _icon)("collectAllByAds", _collectAllByAds)("collectAllByStartPass", _collectAllByStartPass);
  }

 private:
  void Awake() override {
    const bool hasPass = PremPurchaseUtils::IsPurchased(PremPurchaseType::START_KIT);
    // The icon goes by the purchase, whereas `OnTap` goes by the ad setting, so a change to one
    // condition does not carry over to the other.
    _icon->SetSprite(hasPass ? _collectAllByStartPass : _collectAllByAds);
    Get<Button>()->OnClick.Add(this, &CollectOilBarrels::OnTap);
    if (!Context::Features().IsAvailable(GameExtensionType::AFTER_TUTOR)) SetActive(false);
  }

  void OnTap() {
    if (Context::AdsHelper().isAdsOff()) {
      CollectAll();
    } else {
      // `CollectAll` uses nothing of this button, so the callback needs no owner.
      Context::AdsHelper().PlayVideo(Action::Unowned(CollectAll), "collect_all_containers");
    }
  }

  Ref<Image> _icon;
  Sprite _collectAllByAds;
  Sprite _collectAllByStartPass;
};

GUSHMORE_COMPONENT(CollectOilBarrels);

}  // namespace Korvane::Gushmore
