/*
 * Weighs what the player holds against the cheapest upgrade, or looks for a chest and a slot to
 * put it in, and keeps a looping shake running while the answer is yes. `Retest` makes the
 * decision at the start and on each message about money, products or chests. The tween itself is
 * the only record of whether the button is shaking.
 */
#include <algorithm>
#include <array>

#include "casino/chests/chest_utils.h"
#include "core/boot/context.h"
#include "core/messaging/messenger.h"
#include "core/sessions/constants.h"
#include "core/wallet/counter_manager.h"
#include "engine/animation/tween.h"
#include "engine/scene/component.h"
#include "extraction/upgrades/location_upgrade_utils.h"
#include "extraction/upgrades/machine_upgrade_utils.h"
#include "locations/scene/common_location_controller.h"

namespace Korvane::Gushmore {

GUSHMORE_ENUM(EffectButtons, BANK, MACHINE_UPGRADE, BARREL_UPGRADE, CASE)

/// At home, shakes its button now and then while there is something to do behind it.
class UpgradesUIButtonEffect final : public Component {
 public:
  void Declare(Fields& fields) override { fields("effectButton", _effectButton); }

 private:
  static constexpr float kShakeSeconds = 1;
  static constexpr float kPauseSeconds = 2;
  static constexpr Vec2 kStrength{6, 6};
  static constexpr int kVibrato = 8;

  // Taken before the first shake, as later positions may be in mid-swing.
  void Awake() override { _rest = Self().AnchoredPosition(); }
  void Start() override { Retest(); }
  void OnDisable() override { Messenger::RemoveListeners(this); }

  void OnEnable() override {
    for (const MessengerKeys key :
         {MessengerKeys::MONEY_CHANGED, MessengerKeys::PRODUCTS_CHANGED, MessengerKeys::CHEST_COUNT_CHANGED}) {
      Messenger::AddListener(key, this, &UpgradesUIButtonEffect::Retest);
    }
  }

  static bool CanOpenChest() {
    const std::array grades{ChestType::BRONZE, ChestType::SILVER, ChestType::GOLD, ChestType::DIAMOND};
    return ChestUtils::GetFreeSlot() != ChestUtils::kNoSlot &&
           std::ranges::any_of(grades, [](ChestType grade) { return ChestUtils::GetChestsCount(grade) > 0; });
  }

  bool IsWorthATap() const {
    const double money = Context::Wallet().GetCounterValue(CounterType::MONEY);
    const double oil = Context::Wallet().GetCounterValue(CounterType::OIL);
    switch (_effectButton) {
      case EffectButtons::BANK:
        // Values the oil alone, without the money in hand: selling it must cover the cheapest
        // machine upgrade. The test above zero keeps the button still without oil, even at a price
        // of zero.
        return oil > 0 && oil * Constants::MIN_RATE_PRICE >= MachineUpgradeUtils::GetMinUpgradePrice();
      case EffectButtons::MACHINE_UPGRADE:
        return money >= MachineUpgradeUtils::GetMinUpgradePrice();
      case EffectButtons::BARREL_UPGRADE:
        return money >= LocationUpgradeUtils::GetMinUpgradePrice();
      case EffectButtons::CASE:
        return CanOpenChest();
    }
    return false;
  }

  void Retest() {
    // Nothing changes while the answer matches the tween, so a run of messages does not start the
    // shake over.
    if (CurrentLocation() != LocationType::HOME || IsWorthATap() == _shake.IsAlive()) return;
    if (_shake.IsAlive()) {
      _shake.Kill();
      // Killing the tween may catch the button off its place, so it is put back.
      Self().SetAnchoredPosition(_rest);
      return;
    }
    // One pass takes three seconds, one of shaking and two of rest.
    _shake = Tween::Sequence(this)
                 .Append(Tween::Shake(this, kStrength, kShakeSeconds, kVibrato))
                 .AppendInterval(kPauseSeconds)
                 .Loops(Tween::kForever, LoopType::Yoyo);
  }

  EffectButtons _effectButton = EffectButtons::BANK;
  Vec2 _rest;
  Tween _shake;
};

GUSHMORE_COMPONENT(UpgradesUIButtonEffect);

}  // namespace Korvane::Gushmore
