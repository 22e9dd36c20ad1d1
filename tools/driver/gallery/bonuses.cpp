/*
 * Registers three pictures of the bonuses: two with a chosen pair of offers and one with bonuses
 * running. Offers are called up in the running game, while running bonuses are written into the
 * saved game before launch.
 */
#include "driver/gallery.h"
#include "engine/scene/scenes.h"
#include "progression/bonus_views/bonus_appear.h"
#include "progression/bonuses/bonuses_utils.h"

namespace Korvane::Gushmore {
namespace {

void Offer(Driver& driver, Bonuses first, Bonuses second) {
  const auto offers = Scenes::FindAll<BonusAppear>();
  // All offers are hidden before two are shown, or one that came up by itself would get into the
  // picture. The same list serves both passes.
  for (const auto& offer : offers) offer->HideBonusButton();
  for (const auto& offer : offers) {
    if (offer->GetBonusType() == first || offer->GetBonusType() == second) offer->ShowBonusFromDebug(false);
  }
  driver.Wait(6);
}

// X2 gets only its time, while the other three are also marked as active.
void RunEverything() {
  BonusesUtils::SetTimeLeft(Bonuses::X2, 800);
  for (const Bonuses bonus : {Bonuses::AUTO, Bonuses::DRONE, Bonuses::MEGAPUMP}) {
    BonusesUtils::SetTimeLeft(bonus, 60);
    BonusesUtils::SetPlayerPrefsBonusActive(bonus, true);
  }
}

const bool kAdded[] = {
    Gallery::Add(
        {.name = "bonus_offers", .open = [](Driver& driver) { Offer(driver, Bonuses::AUTO, Bonuses::MONEY); }}),
    Gallery::Add({.name = "bonus_offers_machines",
                  .open = [](Driver& driver) { Offer(driver, Bonuses::DRONE, Bonuses::MEGAPUMP); }}),
    Gallery::Add({.name = "bonus_running", .open = [](Driver& driver) { driver.Wait(2); }, .prepare = RunEverything}),
};

}  // namespace
}  // namespace Korvane::Gushmore
