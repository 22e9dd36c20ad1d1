/*
 * Checks which shop state CustomItemData derives for pumps and barrels, from a fresh save through
 * renting, cooldown and ownership. Rented items go through a RentSlot, whose time is driven by the
 * test clock, and the state is read again after each step. Active and owned items are set through
 * the machine and container utilities, because the state depends on those as well as on the slot.
 */
#include "progression/equipment/custom_item_data.h"
#include "core/premium/prem_purchase_utils.h"
#include "engine/base/preferences.h"
#include "extraction/containers/home_container_utils.h"
#include "extraction/machines/machine_utils.h"
#include "extraction/machines/machines_container.h"
#include "support/rules_test.h"

namespace Korvane::Gushmore {
namespace {

using enum CustomItemState;
using CustomItemDataTest = RulesTest;

TEST_F(CustomItemDataTest, AFreshShopHasAStateForEveryItem) {
  // Walks the whole catalogue, so a newly added pump or barrel for which no state can be worked
  // out fails here.
  for (const Machine& pump : MachinesContainer::GetAll()) EXPECT_NO_THROW(CustomItemData(pump.type).State());
  for (const HomeContainer& barrel : HomeContainersContainer::GetAll())
    EXPECT_NO_THROW(CustomItemData(barrel.type).State());

  const std::pair<MachineType, CustomItemState> cases[] = {{MachineType::NORMAL, APPLIED},
                                                           {MachineType::CACTUS, RENT},
                                                           {MachineType::GOLD, BUY_FOR_DIAMONDS},
                                                           {MachineType::CLICK, CLOSED},
                                                           {MachineType::CHRISTMAS, BUY_FOR_CHRISTMAS_TOYS},
                                                           {MachineType::HALLOWEEN, BUY_FOR_PUMPKINS},
                                                           {MachineType::BIG_OIL_EVENT, OPEN_IN_EVENT}};
  for (const auto& [type, state] : cases) EXPECT_EQ(CustomItemData(type).State(), state) << EnumName(type);
  EXPECT_TRUE(CustomItemData(HomeContainerType::CLICK).IsLaboratoryItem());
  EXPECT_FALSE(CustomItemData(HomeContainerType::NORMAL).IsLaboratoryItem());
}

TEST_F(CustomItemDataTest, TheCactusIsRentedForHalfADayAndAgainADayAfterTheStart) {
  const CustomItemData cactus(MachineType::CACTUS);
  // Steps add up, as each call moves the clock on from where the last one left it. Expire runs
  // before the state is read, so that the slot has reacted to the new time.
  const auto stateAfter = [&](Ticks time) {
    Advance(time);
    cactus.Rent()->Expire();
    return cactus.State();
  };

  cactus.Rent()->StartRent();
  EXPECT_EQ(Preferences::GetInt("ZOMBIE_PUMP_START"), 1);
  // The barrel of the same name has a rent of its own and is still on offer.
  EXPECT_EQ(CustomItemData(HomeContainerType::CACTUS).State(), RENT);
  // Both limits are inclusive. At exactly 12 hours the rent still holds, and one tick later the
  // cooldown begins. The cooldown is measured from the start of the rent, so it still holds at 24
  // hours and ends one tick after.
  EXPECT_EQ(stateAfter(12 * kTicksPerHour), APPLIED);
  EXPECT_EQ(stateAfter(1), IS_COOLDOWN);
  EXPECT_EQ(MachineUtils::GetActiveMachineType(), MachineType::NORMAL);
  EXPECT_EQ(stateAfter(12 * kTicksPerHour - 1), IS_COOLDOWN);
  EXPECT_EQ(stateAfter(1), RENT);
}

TEST_F(CustomItemDataTest, GoldIsRentedByEntitlementAndSoldDuringItsCooldown) {
  const CustomItemData gold(HomeContainerType::GOLD);
  const RentSlot& rent = *gold.Rent();
  // PRO_KIT stays owned in the second round, so the 20 minutes of VIP must win over its 10.
  for (const auto& [entitlement, minutes] : {std::pair(PremPurchaseType::PRO_KIT, 10), {PremPurchaseType::VIP, 20}}) {
    PremPurchaseUtils::SetPurchased(entitlement, true);
    EXPECT_EQ(gold.State(), RENT);
    rent.StartRent();
    EXPECT_EQ(Store().GetLong("BARREL_TICKS"), clock.utc + minutes * kTicksPerMinute);
    // Another barrel is put on, so the rented one reads IS_RENTED and not APPLIED.
    HomeContainerUtils::SetActiveHomeContainer(HomeContainerType::NORMAL);
    EXPECT_EQ(gold.State(), IS_RENTED);
    rent.EndRent();
    // Unlike the cactus, gold offers a purchase during its cooldown instead of showing
    // IS_COOLDOWN.
    EXPECT_EQ(gold.State(), BUY_FOR_DIAMONDS);
    // Without this the next round would begin in the cooldown and not in RENT.
    rent.EndCooldown();
  }
  HomeContainerUtils::SetHomeContainerOwned(HomeContainerType::GOLD, true);
  EXPECT_EQ(gold.State(), WAIT_FOR_APPLY);
}

}  // namespace
}  // namespace Korvane::Gushmore
