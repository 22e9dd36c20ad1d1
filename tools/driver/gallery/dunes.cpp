/*
 * Stages the sand_dunes scene for gallery entries that share one busy state and one fixed date,
 * and differ in what their open step does. Registration happens while kAdded is initialised, so
 * Gallery::Add has to work during static initialisation. PrepareBusyDunes is only handed over
 * there, so it reads the clock when it is run, not when it is registered.
 */
#include "core/sessions/player_state.h"
#include "driver/gallery.h"
#include "events/event_machine/sand_dunes_utils.h"
#include "events/holidays/holiday_utils.h"
#include "events/sand_dunes/golden_oil_utils.h"
#include "extraction/fountains/oil_fountain_utils.h"
#include "extraction/upgrades/location_upgrade_utils.h"
#include "locations/table/locations_container.h"
#include "ui/dialogs/oil_dialogs_container.h"

namespace Korvane::Gushmore {
namespace {

void PrepareBusyDunes() {
  constexpr LocationType kDunes = LocationType::EVENT_SAND_DUNES;
  SandDunesUtils::SetMachineLevel(27);
  GoldenOilUtils::Credit(12'500'000);
  PlayerState::AppendSkipExtractItems(12);
  HolidayUtils::SetBigOilEventBonusX2(2);
  for (const auto upgrade : LocationsContainer::Get(kDunes).upgrades) LocationUpgradeUtils::SetUpgrades(upgrade, 1);
  for (const int slot : {0, 1, 2, 4}) OilFountainUtils::SetActiveFountain(kDunes, slot, true);
  // Slots 0, 2 and 4 get end times 25, 75 and 125 minutes ahead, so their timers differ. Slot 1
  // has a fountain without a mini pump, and slot 3 gets neither.
  for (const int slot : {0, 2, 4}) {
    OilFountainUtils::SetActiveMiniPump(kDunes, slot, true);
    OilFountainUtils::SetActiveMiniPumpTicks(kDunes, slot, Clock::UtcTicks() + (slot + 1) * 25 * kTicksPerMinute);
  }
}

bool Add(const char* name, void (*open)(Driver&)) {
  return Gallery::Add({.name = name,
                       .scene = "sand_dunes",
                       .open = open,
                       .prepare = PrepareBusyDunes,
                       .now = DateTime{2030, 9, 15}.ToTicks()});
}

// The final wait picks the moment shown: after the same 14 taps, dunes_at_work stops at 1 second
// and dunes_storm at 24.
void ChargeAndWait(Driver& driver, double seconds) {
  driver.Wait(0.1);
  for (int tap = 0; tap < 14; ++tap) driver.Tap("charger");
  driver.Wait(seconds);
}

void OfferExtension(Driver& driver) {
  driver.Wait(3.1);
  driver.Tap("mini_pump");
}

const bool kAdded[] = {
    Add("dunes_at_work", [](Driver& driver) { ChargeAndWait(driver, 1); }),
    Add("dunes_storm", [](Driver& driver) { ChargeAndWait(driver, 24); }),
    Add("dunes_offline", [](Driver&) { Dialogs().ShowPassiveGoldenOilDialog(1'494'000); }),
    Add("dunes_skip", [](Driver& driver) { driver.Tap("skipButton"); }),
    Add("dunes_mini_pump", OfferExtension),
};

}  // namespace
}  // namespace Korvane::Gushmore
