/*
 * Drives the equipment dialog in the running game and checks buying, renting and applying of pumps
 * and barrels, along with the dialogs shown when a currency falls short. Each case prepares a
 * save, opens the list and taps a row's action button, then reads balances, active items or open
 * dialogs. One button serves the whole life of an item, so tapping it again can mean buying first
 * and applying next. Rent and holiday cases also move the game clock with Skip.
 */
#include <algorithm>

#include "core/boot/context.h"
#include "core/save/abstract_data_helper.h"
#include "core/wallet/counter_manager.h"
#include "engine/scene/screen.h"
#include "engine/text/text.h"
#include "engine/widgets/button.h"
#include "events/holidays/holiday_utils.h"
#include "extraction/containers/home_container_utils.h"
#include "extraction/machines/machine_utils.h"
#include "locations/table/location_utils.h"
#include "progression/constructor/constructor_utils.h"
#include "progression/equipment/custom_items_dialog.h"
#include "progression/equipment/custom_view_item.h"
#include "progression/forge/forge_utils.h"
#include "support/adverts.h"
#include "support/game_test.h"
#include "ui/lists/recycle_list_view.h"

namespace Korvane::Gushmore {

namespace {

using enum CounterType;

class CustomItemsDialogTest : public GameTest {
 protected:
  static double Balance(CounterType type) { return Context::Wallet().GetCounterValue(type); }

  void Open() {
    Tap("equipmentButton");
    Wait(0.3);
  }

  /// Scrolls to the pump's row.
  Ref<Object> RowOf(MachineType type) {
    // The list recycles its rows, so each position is scrolled into view and given a frame before
    // its item is compared. The result is null when the pump is not listed, which TextIn and Act
    // do not expect. Look the row up again after further scrolling, as it may then show another
    // item.
    RecycleListView& list = The<RecycleListView>();
    for (int position = 0; position < The<CustomItemsDialog>().GetItemsCount(); ++position) {
      list.ScrollTo(position);
      Frames();
      if (list.RowAt(position)->Get<CustomViewItem>()->GetMachineType() == type) return list.RowAt(position);
    }
    return nullptr;
  }

  std::string TextIn(MachineType type, const std::string& name) {
    return RowOf(type)->Find(name)->Get<Text>()->GetText();
  }

  void Act(MachineType type) {
    // Each row has its own "action" child, so the tap goes to a screen position and not to a name.
    Tap(Screen::ToPixel(RowOf(type)->Find("action")->Position()));
    Wait(0.3);
  }
};

TEST_F(CustomItemsDialogTest, APumpIsBoughtForItsExactPriceAndApplied) {
  // Exactly the price of the pump, so buying it must leave 0.
  Play("early", "home", [] { Context::Wallet().SetCounterValue(MONEY, 10'000); });
  Open();
  Act(MachineType::GIRL);
  EXPECT_EQ(Balance(MONEY), 0);
  // Buying does not put the pump on; that takes the second tap.
  EXPECT_EQ(MachineUtils::GetActiveMachineType(), MachineType::NORMAL);
  Act(MachineType::GIRL);
  EXPECT_EQ(MachineUtils::GetActiveMachineType(), MachineType::GIRL);
  EXPECT_EQ(TextIn(MachineType::GIRL, "stateText"), "In use");
  EXPECT_EQ(TextIn(MachineType::NORMAL, "stateText"), "Yours");
  // Two taps on the same button must report one unlock and one apply, not two of either.
  for (const char* event : {"ui_change_equipment_show", "pump_unlock", "pump_apply"}) {
    EXPECT_EQ(std::ranges::count(AnalyticsEvents(), event), 1) << event;
  }
  // Event pumps are not offered in the list at all.
  EXPECT_FALSE(RowOf(MachineType::BIG_OIL_EVENT));
}

TEST_F(CustomItemsDialogTest, AShortfallMadeUpInDiamondsChargesOnce) {
  Play("early", "home", [] { Context::Wallet().SetCounterValue(DIAMONDS, 1000); });
  Open();
  Act(MachineType::GIRL);
  // The first tap only asks about making up the shortfall; nothing is bought until "ok".
  EXPECT_FALSE(MachineUtils::IsMachineOwned(MachineType::GIRL));
  Tap("ok");
  EXPECT_EQ(TextIn(MachineType::GIRL, "stateText"), "Yours");
  EXPECT_LT(Balance(DIAMONDS), 1000);
  // The exchange must cover the whole price, so the money may not drop below zero.
  EXPECT_GE(Balance(MONEY), 0);
}

TEST_F(CustomItemsDialogTest, ADiamondPumpIsPricedInDiamondsAndComesWithItsParts) {
  Play("early", "home", [] {
    Context::Wallet().SetCounterValue(MONEY, 0);
    // Enough for the bronze pump and nothing more: its price shows in the default color while the
    // silver one does not.
    Context::Wallet().SetCounterValue(DIAMONDS, 30);
  });
  Open();
  const auto priceColor = [&](MachineType type) { return RowOf(type)->Find("price/label")->Get<Text>()->GetColor(); };
  EXPECT_EQ(priceColor(MachineType::BRONZE), Color());
  EXPECT_NE(priceColor(MachineType::SILVER), Color());

  Act(MachineType::BRONZE);
  EXPECT_EQ(Balance(DIAMONDS), 0);
  // Buying the finished pump also marks its 15 parts as owned and as forged, so both counts have
  // to follow.
  EXPECT_EQ(ConstructorUtils::GetOwnedPartsCount(ConstructorType::BRONZE), 15);
  EXPECT_EQ(ForgeUtils::GetForgeCreatedPartsCount(ConstructorType::BRONZE), 15);
  Act(MachineType::SILVER);
  EXPECT_TRUE(HasDialog("NoDiamondsDialog"));
  Tap("ok");
  EXPECT_TRUE(HasDialog("PremShopDialog"));
  // The shop takes the place of the equipment list instead of opening on top of it.
  EXPECT_FALSE(HasDialog("CustomItemsDialog"));
}

TEST_F(CustomItemsDialogTest, HolidayPumpsCostTheirEventsCurrency) {
  Play("early", "home", [] {
    HolidayUtils::AppendHolidayValueCount(HolidayType::CHRISTMAS, 1000);
    // The gifts are saved as a number of their own. The price of 1000 is taken from both, so 1200
    // must become 200 and not 0.
    Context::DataHelper().SetLong("PlayerState.CRISTMAS_GIFTS_COUNT_PREF", 1200);
  });
  Open();
  Act(MachineType::CHRISTMAS);
  EXPECT_TRUE(Shows("Yours"));
  EXPECT_EQ(HolidayUtils::GetHolidayValueCount(HolidayType::CHRISTMAS), 0);
  EXPECT_EQ(Context::DataHelper().GetLong("PlayerState.CRISTMAS_GIFTS_COUNT_PREF"), 200);

  Act(MachineType::HALLOWEEN);
  // Out of season the tap can only report the missing pumpkins; the holiday shop is not offered.
  EXPECT_TRUE(HasDialog("NoPumpkinsDialog"));
  Back();
  Skip(154 * 24 * 3600);  // Into November.
  // The season also needs its remote switch, which is recorded before the second tap.
  HolidayUtils::RecordRemoteSwitch(HolidayType::HALLOWEEN, true);
  Wait(0.3);
  Act(MachineType::HALLOWEEN);
  EXPECT_TRUE(HasDialog("HolidayPurchaseDialog"));
  EXPECT_FALSE(HasDialog("CustomItemsDialog"));
  EXPECT_FALSE(MachineUtils::IsMachineOwned(MachineType::HALLOWEEN));
}

TEST_F(CustomItemsDialogTest, AResearchedPumpLeadsToTheLaboratoryOnceThatWasVisited) {
  Play();
  Open();
  Act(MachineType::CLICK);
  EXPECT_TRUE(Shows("Open the laboratory"));
  Wait(2.5);
  // One recorded visit is enough to turn the hint into a jump to the laboratory scene.
  LocationUtils::SetVisits(LocationType::LABORATORY, 1);
  Act(MachineType::CLICK);
  EXPECT_EQ(SceneName(), "laboratory");
}

TEST_F(CustomItemsDialogTest, ARentIsFreeOnceThenExpiresCoolsDownAndTakesAVideo) {
  Play();
  // The second rent has to be paid with a video, so one must be ready before the test goes on.
  WaitForAdverts(*this);
  Open();
  Act(MachineType::CACTUS);
  EXPECT_EQ(MachineUtils::GetActiveMachineType(), MachineType::CACTUS);
  // Act has waited a moment after the rent began, so the 12 hours already show just under their
  // full length.
  EXPECT_EQ(TextOf("timer/label"), "11:59:59");

  // The frames let the visible row notice that the rent is over and put the normal pump back on.
  Skip(12 * 3600);
  Frames(2);
  EXPECT_EQ(MachineUtils::GetActiveMachineType(), MachineType::NORMAL);
  Act(MachineType::CACTUS);
  EXPECT_TRUE(Shows("rent it again"));
  Wait(2.5);

  // Together with the first skip this passes 24 hours from the start of the rent, so the cooldown
  // is over.
  Skip(12 * 3600);
  Frames(2);
  Act(MachineType::CACTUS);
  // The tap alone starts no second rent; it begins only once the video has been watched.
  EXPECT_EQ(MachineUtils::GetActiveMachineType(), MachineType::NORMAL);
  WatchVideo(*this);
  EXPECT_EQ(MachineUtils::GetActiveMachineType(), MachineType::CACTUS);
}

TEST_F(CustomItemsDialogTest, ARecycledRowEndsOnlyTheRentThatItShows) {
  // The barrel's rent starts six hours before the pump's, so the two run out at different times.
  Play("early", "home", [] { RentSlot::Of(HomeContainerType::CACTUS)->StartRent(); });
  Skip(6 * 3600);
  Open();
  Act(MachineType::CACTUS);
  // Switching tabs makes the same rows show barrels, then pumps, then barrels again, which would
  // expose a timer left over from an earlier item.
  for (const char* tab : {"barrelsTab", "pumpsTab", "barrelsTab"}) Tap(tab);

  Skip(6 * 3600);
  Frames(2);
  // Twelve hours after its start the barrel's rent ends, while the pump still has about six hours
  // left and must stay on.
  EXPECT_EQ(HomeContainerUtils::GetActiveHomeContainerType(), HomeContainerType::NORMAL);
  EXPECT_EQ(MachineUtils::GetActiveMachineType(), MachineType::CACTUS);
}

TEST_F(CustomItemsDialogTest, OpeningEverythingPassesOverWhatIsNotForSale) {
  Play();
  Open();
  The<CustomItemsDialog>().OpenAllBarrelsAndPumps();
  for (const MachineType type : {MachineType::BLACK, MachineType::GOLD_DOUBLE, MachineType::CHRISTMAS}) {
    EXPECT_TRUE(MachineUtils::IsMachineOwned(type)) << EnumName(type);
  }
  // The cactus is for rent and the click pump comes from research, so neither may be handed out
  // here.
  for (const MachineType type : {MachineType::CACTUS, MachineType::CLICK}) {
    EXPECT_FALSE(MachineUtils::IsMachineOwned(type)) << EnumName(type);
  }
}

TEST_F(CustomItemsDialogTest, AHolidayPumpBeyondReachLeadsToItsShopOnlyInSeason) {
  // The date must be set before Play, which starts the game with these options. It falls in the
  // Halloween season and outside the Christmas one.
  options.now = DateTime{2030, 11, 2}.ToTicks();
  Play("mid");
  HolidayUtils::RecordRemoteSwitch(HolidayType::HALLOWEEN, true);
  Open();
  Act(MachineType::CHRISTMAS);
  EXPECT_TRUE(HasDialog("NoToysDialog"));
  // Out of season, confirming just closes the message, and the list stays usable for the next tap.
  Tap("ok");
  Act(MachineType::HALLOWEEN);
  // Matches the complete list of open dialogs, so the equipment list must be gone and no Christmas
  // shop may be left behind.
  EXPECT_THAT(Dialogs(), testing::ElementsAre("HolidayPurchaseDialog"));
}

}  // namespace

}  // namespace Korvane::Gushmore
