#include <algorithm>
#include <vector>

#include "core/audio/play_sound.h"
#include "core/boot/context.h"
#include "core/wallet/counter_manager.h"
#include "locations/city/city_strip.h"

namespace Korvane::Gushmore {

/// The ruby farm, bought with details.
class MiningUpgradesController final : public CityStrip {
 public:
  MiningUpgradesController() : CityStrip(CityUpgradeType::Farm, CounterType::DETAILS) {}

  void Declare(Fields& fields) override {
    CityStrip::Declare(fields);
    fields("exceptions", _exceptions);
  }

 private:
  void Start() override {
    CityStrip::Start();
    // Level e brings object e - 1, which stands where object e - 2 stood: the same rule as at a purchase.
    for (const int level : _exceptions) {
      if (level <= Level()) RemoveReplaced(level);
    }
  }

  void Purchase() override {
    if (Price() > Balance()) return;
    Context::Wallet().AppendCounterValue(CounterType::DETAILS, -Price());
    BuildNextLevel();
  }

  void Reveal(int index) override {
    PlaySound("bomb_2", kVolume);
    if (std::ranges::count(_exceptions, index + 1) > 0) RemoveReplaced(index + 1);
    PlaySound("buy", kVolume);
    Objects()[index]->SetActive(true);
    PlayEffect(Objects()[index]);
  }

  void RemoveReplaced(int level) { Objects().at(level - 2)->SetActive(false); }

  /// The levels, from 2 up, whose object takes the place of the one before.
  std::vector<int> _exceptions;
};

GUSHMORE_COMPONENT(MiningUpgradesController);

}  // namespace Korvane::Gushmore
