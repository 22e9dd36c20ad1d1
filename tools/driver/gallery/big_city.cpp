/*
 * Registers twelve pictures of the big city, three strips at four levels each. The level and the
 * rubies go into the saved game before launch, and the open step only switches to the strip's tab.
 */
#include "core/boot/context.h"
#include "core/wallet/counter_manager.h"
#include "driver/gallery.h"
#include "locations/city/city_balance.h"

namespace Korvane::Gushmore {
namespace {

// The strip's name makes both the picture's name and the control: "farm" at 45 gives
// "big_city_farm_45", taps "farm_tab" and starts with 45 mined rubies. The lambdas copy what they
// need, since they run after this loop has ended.
bool AddStrip(const std::string& strip, CityUpgradeType type) {
  for (const int level : {0, 12, 45, 100}) {
    Gallery::Add({.name = "big_city_" + strip + "_" + std::to_string(level),
                  .scene = "big_city",
                  .open =
                      [strip](Driver& driver) {
                        driver.Wait(1);
                        driver.Tap(strip + "_tab");
                      },
                  .prepare =
                      [type, level] {
                        CityBalance::SetSavedLevel(type, level);
                        Context::Wallet().SetCounterValue(CounterType::MINED_RUBIES, level);
                      }});
  }
  return true;
}

const bool kCity = AddStrip("city", CityUpgradeType::City);
// The names differ here: picture and tab say "villa", while the level is saved under Boat.
const bool kVilla = AddStrip("villa", CityUpgradeType::Boat);
const bool kFarm = AddStrip("farm", CityUpgradeType::Farm);

}  // namespace
}  // namespace Korvane::Gushmore
