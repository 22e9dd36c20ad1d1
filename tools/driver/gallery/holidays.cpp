/*
 * Registers the holiday entries: the September event with its pass and shop, then Halloween and
 * Christmas scenes and dialogs. The local Add puts a common prefix on the names and pairs an open
 * step with a date and, where needed, a prepare step. Pass entries build their progress in
 * ClimbPass before OpenPass shows it, while seasonal scenes go through Celebrate.
 */
#include <functional>
#include <string>
#include <utility>

#include "core/premium/prem_purchase_utils.h"
#include "driver/gallery.h"
#include "events/battle_pass/battle_pass_utils.h"
#include "events/holidays/holiday_utils.h"
#include "extraction/machines/machine_utils.h"
#include "ui/dialogs/oil_dialogs_container.h"

namespace Korvane::Gushmore {
namespace {

using enum HolidayType;

// The fixed dates place the entries in a season, so a picture does not depend on the day it is
// taken.
const Ticks kSeptember = DateTime{2030, 9, 14, 12}.ToTicks();
const Ticks kNovember = DateTime{2030, 11, 2, 12}.ToTicks();
const Ticks kFirstChristmas = DateTime{2020, 12, 20, 12}.ToTicks();

bool Add(std::string name, Ticks now, std::function<void(Driver&)> open, std::function<void()> prepare = nullptr) {
  return Gallery::Add({.name = "holiday_" + name, .open = std::move(open), .prepare = std::move(prepare), .now = now});
}

// Leaves the pass at the given level with the regular prizes of the lower rows claimed. Level 4
// claims rows 1, 2 and 3 and leaves row 4 unclaimed; level 1 would claim none. VIP prizes are not
// touched here.
void ClimbPass(int level, std::int64_t progress) {
  BattlePassUtils::SetFirstLaunched(BIG_OIL_EVENT);
  BattlePassUtils::SetBattlePassLevel(BIG_OIL_EVENT, level);
  BattlePassUtils::SetBattlePassProgressValue(BIG_OIL_EVENT, progress);
  for (int row = 1; row < level; ++row)
    BattlePassUtils::SetPrizeClaimed(BIG_OIL_EVENT, row, BattlePassItemRewardType::REGULAR);
}

void OpenPass(Driver& driver) {
  Dialogs().ShowBattlePasDialog();
  driver.Wait(4);
}

// The switch is recorded before the scene loads, so that the scene is built with the holiday
// already turned on.
void Celebrate(Driver& driver, HolidayType holiday, const std::string& scene) {
  HolidayUtils::RecordRemoteSwitch(holiday, true);
  driver.LoadScene(scene);
  driver.Wait(4);
}

void OpenShop(HolidayType holiday) {
  // Adds to the holiday's count before the dialog opens, so the shop has a balance to show.
  HolidayUtils::AppendHolidayValueCount(holiday, 640);
  Dialogs().ShowHolidayPurchaseDialog(holiday);
}

const bool kAdded[] = {
    Add("event_home", kSeptember, [](Driver&) {}),
    Add("event_desert", kSeptember, [](Driver& driver) { driver.LoadScene("desert"); }),
    Add(
        "event_dunes", kSeptember, [](Driver& driver) { driver.LoadScene("sand_dunes"); },
        [] { ClimbPass(4, 72'000); }),
    Add("event_preview", kSeptember, [](Driver& driver) { driver.Tap("aboutEvent"); }),
    Add("event_shop", kSeptember, [](Driver&) { Dialogs().ShowBigOilEventPremiumShopDialog(); }),
    Add("pass_first", kSeptember, OpenPass),
    Add("pass_midway", kSeptember, OpenPass, [] { ClimbPass(4, 72'000); }),
    Add("pass_complete", kSeptember, OpenPass,
        [] {
          // Level 21 marks rows 1 to 20 as claimed.
          ClimbPass(21, 300'000'000);
          PremPurchaseUtils::SetPurchased(PremPurchaseType::BATTLE_PASS_BIG_OIL_EVENT_VIP_REWARDS, true);
        }),
    Add("pass_vip", kSeptember, [](Driver&) { Dialogs().ShowUniqueRewardsDialog(); }),
    Add("halloween_home", kNovember, [](Driver& driver) { Celebrate(driver, HALLOWEEN, "home"); }),
    Add("halloween_war", kNovember, [](Driver& driver) { Celebrate(driver, HALLOWEEN, "war"); }),
    Add("halloween_shop", kNovember, [](Driver&) { OpenShop(HALLOWEEN); }),
    Add("christmas_siberia", kFirstChristmas, [](Driver& driver) { Celebrate(driver, CHRISTMAS, "siberia"); }),
    Add(
        "christmas_shop", kFirstChristmas, [](Driver&) { OpenShop(CHRISTMAS); },
        [] { MachineUtils::SetMachineOwned(MachineType::CHRISTMAS, true); }),
    Add("no_toys", kNovember, [](Driver&) { Dialogs().ShowNoToysDialog(); }),
    Add("no_pumpkins", kSeptember, [](Driver&) { Dialogs().ShowNoPumpkinsDialog(); }),
};

}  // namespace
}  // namespace Korvane::Gushmore
