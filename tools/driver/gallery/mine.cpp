/*
 * Registers the mine entries, which all begin from the late preset and the state written by
 * PrepareMine. The steps build on one another: GoDown enters the shaft, HoldBigDynamite goes down
 * and starts a drag, and the blasted view releases it.
 */
#include <functional>
#include <utility>

#include "driver/gallery.h"
#include "engine/base/clock.h"
#include "engine/scene/screen.h"
#include "locations/mine/mine_shaft_utils.h"
#include "locations/mine/mine_utils.h"

namespace Korvane::Gushmore {
namespace {

using enum GroundType;

/// One plant ready and one at work, a tool out of stock, and a shaft with every kind of ground.
void PrepareMine() {
  // Backdates the start by 15 minutes so that the pick has production time behind it, while the
  // dynamite below starts from now.
  MineUtils::SetStartProductionTime(MineGameToolType::PICK, Clock::UtcTicks() - 15 * kTicksPerMinute);
  MineUtils::StartPlantProduction(MineGameToolType::DYNAMITE);
  // Adding the negated amount brings the stock to zero whatever it was: 7 plus -7 leaves 0.
  MineUtils::AppendAmount(MineGameToolType::DYNAMITE, -MineUtils::GetAmount(MineGameToolType::DYNAMITE));
  constexpr GroundType kDug = DESTROYED;
  // Each row has a number and seven cells. Row 4 is fully dug, row 3 below it holds the finds, and
  // rows 2 to 0 are dark.
  MineShaftUtils::SaveRows({
      {7, {DARK, REGULAR, kDug, kDug, kDug, STONE_1, DARK}},
      {6, {REGULAR, kDug, kDug, kDug, kDug, kDug, MICROCIRCUIT}},
      {5, {kDug, kDug, STONE_2, kDug, kDug, kDug, GOLD_CASE}},
      {4, {kDug, kDug, kDug, kDug, kDug, kDug, kDug}},
      {3, {BRONZE_CASE, BOMB, OIL, REGULAR, DIAMOND_RUBY, SILVER_TOKEN, SILVER_CASE}},
      {2, {DARK, DARK, DARK, DARK, DARK, DARK, DARK}},
      {1, {DARK, DARK, DARK, DARK, DARK, DARK, DARK}},
      {0, {DARK, DARK, DARK, DARK, DARK, DARK, DARK}},
  });
}

bool AddMine(const char* name, std::function<void(Driver&)> open) {
  return Gallery::Add(
      {.name = name, .preset = "late", .scene = "mine", .open = std::move(open), .prepare = PrepareMine});
}

void GoDown(Driver& driver) {
  driver.Tap("dig");
  driver.Wait(1);
}

// Leaves the pointer pressed, which keeps the aim on screen. A caller that wants the blast has to
// call Up afterwards.
void HoldBigDynamite(Driver& driver) {
  GoDown(driver);
  driver.Down(driver.Controls("bigDynamiteCard/tool").at(0).at);
  driver.Move(Screen::ToPixel({0, 0.9F}));
}

const bool kPlants = AddMine("mine_plants", [](Driver&) {});
const bool kShop = AddMine("mine_shop", [](Driver& driver) { driver.Tap("dynamites/plus"); });
const bool kShaft = AddMine("mine_shaft", GoDown);
const bool kAiming = AddMine("mine_shaft_aiming", HoldBigDynamite);
const bool kBlasted = AddMine("mine_shaft_blasted", [](Driver& driver) {
  HoldBigDynamite(driver);
  driver.Up();
  driver.Wait(2);
});

}  // namespace
}  // namespace Korvane::Gushmore
