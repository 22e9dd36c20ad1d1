/*
 * Takes money for a building, lets it drop into place and plays a thud shortly after it lands.
 */
#include "core/audio/play_sound.h"
#include "core/boot/context.h"
#include "core/scheduling/delayed_callback.h"
#include "core/wallet/counter_manager.h"
#include "locations/city/city_strip.h"

namespace Korvane::Gushmore {

/// The city's buildings, bought with money.
class CityUpgradesController final : public CityStrip {
 public:
  CityUpgradesController() : CityStrip(CityUpgradeType::City, CounterType::MONEY) {}

 private:
  static constexpr float kThudDelay = 0.15F;

  void Purchase() override {
    if (Price() > Balance()) return;
    // The price must be read before BuildNextLevel raises the level it depends on.
    Context::Wallet().AppendCounterValue(CounterType::MONEY, -Price(), 0, "big_city");
    BuildNextLevel();
  }

  void Reveal(int index) override { Drop(Objects()[index], {this, &CityUpgradesController::OnLanded}); }

  void OnLanded() {
    // The fall takes 0.4 seconds, so the thud comes about 0.55 seconds after the purchase.
    Context::DelayedCallback().Invoke(kThudDelay, {this, [] { PlaySound("bomb_2", kVolume); }});
  }
};

GUSHMORE_COMPONENT(CityUpgradesController);

}  // namespace Korvane::Gushmore
