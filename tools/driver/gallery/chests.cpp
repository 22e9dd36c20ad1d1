/*
 * Registers the pictures of the chests and of the prize wheel. StockUp puts chests into the saved
 * game before launch, and the open steps reach the dialogs by taps or by direct calls. Opened and
 * Spun build the entries that differ only in a grade or a prize. Spun also fixes the seed of
 * chance, so that the wheel stops where the picture needs it.
 */
#include "casino/chests/chest_utils.h"
#include "casino/prizes/percent_roll.h"
#include "casino/wheel/wheel_utils.h"
#include "driver/gallery.h"
#include "engine/base/random.h"
#include "shop/premium/visitor_handler.h"
#include "ui/dialogs/oil_dialogs_container.h"

namespace Korvane::Gushmore {
namespace {

using enum ChestType;

// The entries for a ready and a waiting chest ask for BRONZE in slot 1 and GOLD in slot 2, so
// change these placements together with them.
void StockUp() {
  ChestUtils::AddChests(BRONZE, 1);
  ChestUtils::AddChests(GOLD, 3);
  ChestUtils::AddChests(DIAMOND, 4);
  ChestUtils::PlaceChest(BRONZE, 0);
  ChestUtils::PlaceChest(GOLD, 8);
}

// Waits before the tap, so that the control has time to appear, and after it only if asked.
void Press(Driver& driver, const char* control, double secondsAfter = 0) {
  driver.Wait(0.3);
  driver.Tap(control);
  driver.Wait(secondsAfter);
}

// Opens a chest of the grade without a slot, so the picture does not depend on which chests
// StockUp has placed.
GalleryEntry Opened(const char* name, ChestType grade) {
  const auto open = [grade](Driver& driver) {
    Dialogs().ShowChestOpenDialog(ChestUtils::kNoSlot, grade);
    Press(driver, "openChest", 2);
  };
  return {.name = name, .open = open, .prepare = StockUp};
}

GalleryEntry Spun(const char* name, PrizeType prize, double seconds) {
  const auto spin = [prize, seconds](Driver& driver) {
    Dialogs().ShowCasinoWheelDialog();
    driver.Wait(0.3);
    std::uint64_t seed = 0;
    // Tries the seeds from 1 upwards until the same roll that picks a sector gives the wanted
    // prize. If 1 and 2 miss and 3 hits, it stops with 3. It would not end for a prize that no
    // sector holds.
    do {
      Random::Seed(++seed);
    } while (WheelUtils::kSectors.at(WheelUtils::GetWheelResult(RollPercent())) != prize);
    // The trial has used up the roll, so the seed is set again to make the spin draw the same one.
    // A random number drawn between here and the spin would change the result.
    Random::Seed(seed);
    driver.Tap("spin");
    driver.Wait(seconds);
  };
  return {.name = name, .scene = "casino", .open = spin};
}

const bool kAdded[] = {
    Gallery::Add(
        {.name = "chests_slots", .open = [](Driver& driver) { driver.Tap("chestsButton"); }, .prepare = StockUp}),
    Gallery::Add({.name = "chests_slots_vip",
                  .open =
                      [](Driver& driver) {
                        driver.Tap("chestsButton");
                        driver.Wait(0.3);
                        // The position is the middle of the default width of 720. The second after
                        // it gives the scrolling time to come to rest.
                        driver.Wheel({360, 800}, -30);
                        driver.Wait(1);
                      }}),
    Gallery::Add({.name = "chests_slots_end",
                  .open =
                      [](Driver& driver) {
                        driver.Tap("chestsButton");
                        Press(driver, "inventoryTab");
                        // The longer path picks the unlock control under "gold" if other grades
                        // have one of the same name.
                        Press(driver, "gold/unlock", 1);
                      },
                  .prepare = StockUp}),
    Gallery::Add({.name = "chests_inventory",
                  .open =
                      [](Driver& driver) {
                        driver.Tap("chestsButton");
                        Press(driver, "inventoryTab");
                      },
                  .prepare = StockUp}),
    Gallery::Add({.name = "chests_ready",
                  .open = [](Driver&) { Dialogs().ShowChestOpenDialog(1, BRONZE); },
                  .prepare = StockUp}),
    Gallery::Add({.name = "chests_waiting",
                  .open = [](Driver&) { Dialogs().ShowChestOpenDialog(2, GOLD); },
                  .prepare = StockUp}),
    Gallery::Add(Opened("chests_open_bronze", BRONZE)),
    Gallery::Add(Opened("chests_open_silver", SILVER)),
    Gallery::Add(Opened("chests_open_gold", GOLD)),
    Gallery::Add(Opened("chests_open_diamond", DIAMOND)),
    // Not a tap: home greets a player who has seen the shop with the day's free turn.
    Gallery::Add(
        {.name = "chests_wheel_daily", .prepare = [] { VisitorHandler::AppendVisitsCount(VisitType::PREM_SHOP); }}),
    Gallery::Add(Spun("chests_wheel_won", PrizeType::Ruby, 4.2)),
    Gallery::Add(Spun("chests_wheel_lost", PrizeType::Skull, 4.1)),
};

}  // namespace
}  // namespace Korvane::Gushmore
