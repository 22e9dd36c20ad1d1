/*
 * Raises the boat level by what the rubies spent on the island would buy, then sells further boats
 * for rubies, with a way to get one that the balance does not cover.
 */
#include "core/audio/play_sound.h"
#include "core/boot/context.h"
#include "core/grants/purchase_utils.h"
#include "core/scheduling/delayed_callback.h"
#include "core/wallet/counter_manager.h"
#include "locations/city/city_balance.h"
#include "locations/city/city_strip.h"
#include "locations/island/island_utils.h"
#include "ui/dialogs/oil_dialogs_container.h"

namespace Korvane::Gushmore {

/// The villa's boats, bought with rubies. What was spent on the island counts towards them at every visit.
class VillaUpgradesController final : public CityStrip {
 public:
  VillaUpgradesController() : CityStrip(CityUpgradeType::Boat, CounterType::RUBIES) {}

 private:
  static constexpr float kSplashDelay = 0.5F;

  void Start() override {
    // This must stand between Awake, which loads the saved level, and the base Start, which shows
    // the objects up to the level.
    CityBalance::GetPossibleBoatUpgradeLevel(IslandUtils::GetSpentRubies());
    CityStrip::Start();
  }

  void Purchase() override {
    const double price = Price();
    const double rubies = Balance();
    if (price <= rubies) {
      Pay(price);
      BuildNextLevel();
      return;
    }
    // With a price of 25 and 10 rubies, the dialog is asked for the missing 15; once the callback
    // runs, the boat is built and the 10 are taken.
    const Action onDiamondsPaid(this, [this, rubies] {
      BuildNextLevel();
      Pay(rubies);
    });
    if (PurchaseUtils::CheckDiamondsRubinAndShowDialogIfNeed(price, onDiamondsPaid)) {
      Dialogs().ShowNoRubiesDialog(price - rubies, onDiamondsPaid);
    }
  }

  static void Pay(double rubies) { Context::Wallet().AppendCounterValue(CounterType::RUBIES, -rubies, 0, "city"); }

  void Reveal(int index) override {
    // The sound comes 0.1 seconds after the fall of 0.4 ends.
    Context::DelayedCallback().Invoke(kSplashDelay, {this, [] { PlaySound("bomb_2", kVolume); }});
    Drop(Objects()[index]);
  }
};

GUSHMORE_COMPONENT(VillaUpgradesController);

}  // namespace Korvane::Gushmore
