/*
 * Plays through the seasonal events as a player meets them: buttons, banners, collectibles, gifts,
 * prizes and the holiday shop. PlayOn sets the date before the game starts, because the date
 * decides which event is open. Later steps move the clock with Skip and often reload the scene,
 * since a collectible, gift or banner is looked for again on arrival. Taps are often doubled to
 * show that a reward is paid once.
 */
#include <string>

#include "casino/prizes/prizes_icons.h"
#include "core/boot/context.h"
#include "core/messaging/messenger.h"
#include "core/remote_config/remote_config.h"
#include "core/save/abstract_data_helper.h"
#include "engine/content/template.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/screen.h"
#include "events/battle_pass/battle_pass_utils.h"
#include "events/christmas/christmas_utils.h"
#include "events/collectibles/holiday_controller.h"
#include "events/collectibles/holiday_prize.h"
#include "events/holidays/holiday_ui_button.h"
#include "events/holidays/holiday_utils.h"
#include "extraction/containers/home_container_utils.h"
#include "extraction/machines/machine_utils.h"
#include "locations/table/location_utils.h"
#include "support/game_test.h"
#include "ui/dialogs/oil_dialogs_container.h"

namespace Korvane::Gushmore {
namespace {

using enum HolidayType;

class FestivitiesTest : public GameTest {
 protected:
  void PlayOn(const DateTime& date, const std::string& scene = "home") {
    options.now = date.ToTicks();
    Play("mid", scene);
    Wait(0.3);
  }

  // Has to be called from the home scene: the button and banner are looked for there before the
  // desert is loaded for the collectibles and decorations.
  void ExpectNoEvent() {
    EXPECT_FALSE(CanTap("eventButton"));
    EXPECT_FALSE(CanTap("dismiss"));
    // The banner must not even be recorded as shown, or its waiting time would start without the
    // player having seen it.
    EXPECT_EQ(Context::DataHelper().GetLong("BANNER_SHOWN_PREF_BIG_OIL_EVENT"), 0);
    LoadScene("desert");
    EXPECT_FALSE(CanTap("collectible"));
    EXPECT_FALSE(CanTap("gift"));
    EXPECT_FALSE(Scenes::FindTagged("HalloweenTarget"));
    EXPECT_FALSE(Scenes::FindTagged("christmasTarget"));
    EXPECT_THAT(Scenes::FindAll<HolidayController>(Search::All), testing::IsEmpty())
        << "the prize holder goes with the decorations";
    EXPECT_THAT(Scenes::FindAll<HolidayPrize>(Search::All), testing::IsEmpty());
  }
};

TEST_F(FestivitiesTest, NothingShowsOutsideTheWindow) {
  // One hour after the event closes at midnight on 1 October.
  PlayOn({2030, 10, 1, 1});
  ExpectNoEvent();
}

TEST_F(FestivitiesTest, NothingShowsWithTheFlagOff) {
  UseSettings(R"({"remote_config": {"big-oil-event": false}})");
  PlayOn({2030, 9, 14});
  ExpectNoEvent();
}

TEST_F(FestivitiesTest, TheButtonAndThePreviewLeadToTheDunes) {
  PlayOn({2030, 9, 14});
  Tap("aboutEvent");
  Wait(0.3);
  Tap("goToEvent");
  UntilScene("sand_dunes");
  Wait(0.3);
  Tap("transferButton");
  UntilScene("home");
  Wait(0.3);
  Tap("eventButton");
  UntilScene("sand_dunes");
  Wait(0.3);
  Tap("eventShopButton");
  EXPECT_TRUE(HasDialog("BigOilEventPremiumShopDialog"));
}

TEST_F(FestivitiesTest, EachArrivalOfTheConfigurationLeavesOneButton) {
  PlayOn({2030, 9, 14});
  // Begins with no button, so the first arrival has to make one and the second must not add
  // another.
  Scenes::Find<HolidayUIButton>()->GetObject()->Destroy();
  Frames();
  for (int arrival = 0; arrival < 2; ++arrival) {
    Context::RemoteConfig().Fetched.Invoke();
    Wait(0.3);
    EXPECT_EQ(Scenes::FindAll<HolidayUIButton>().size(), 1U);
  }
}

TEST_F(FestivitiesTest, TheBannerComesBackAfterEightHoursAndGoesAtMidnight) {
  PlayOn({2030, 9, 14, 6});
  // From 6:00 on 14 September to midnight on 1 October are 16 days and 18 hours. The moments
  // already played turn this into 17:59.
  EXPECT_EQ(TextOf("card/days"), "16 d. left");
  EXPECT_EQ(TextOf("event/left"), "16d 17:59");
  Tap("dismiss");
  EXPECT_FALSE(CanTap("dismiss"));

  // One minute short of the eight hours, and the next skip adds that minute.
  Skip(8 * 3600 - 60);
  LoadScene("home");
  Wait(0.3);
  EXPECT_FALSE(CanTap("dismiss"));
  Skip(60);
  LoadScene("home");
  Wait(0.3);
  EXPECT_TRUE(CanTap("dismiss"));
  // The time is 14:00 by now, so ten hours reach midnight. The banner has to go by itself, without
  // a reload.
  Skip(10 * 3600);
  Wait(0.1);
  EXPECT_FALSE(CanTap("dismiss"));
}

TEST_F(FestivitiesTest, ACollectiblePaysThreeAndComesBackAfterThreeHoursInItsOwnLocation) {
  PlayOn({2030, 9, 14}, "desert");
  // Keeps the pixel position, so the second tap can hit the same spot after the collectible has
  // been taken.
  const Vec2 place = Screen::ToPixel(Scenes::FindNamed("bigOil/collectible")->Position());
  Tap(place);
  Tap(place);
  Wait(3);
  EXPECT_EQ(TextOf("holidayCounter/count"), "3");
  // What is collected goes to the holiday counter only and does not move the battle pass.
  EXPECT_EQ(BattlePassUtils::GetBattlePassProgressValue(BIG_OIL_EVENT), 0);

  // The waiting time belongs to one location, so the sea still has its collectible while the
  // desert waits.
  LoadScene("sea");
  EXPECT_TRUE(CanTap("collectible"));
  LoadScene("desert");
  EXPECT_FALSE(CanTap("collectible"));
  Skip(3 * 3600);
  LoadScene("desert");
  EXPECT_TRUE(CanTap("collectible"));
}

TEST_F(FestivitiesTest, HalloweenBringsPumpkinsAGhostAndBats) {
  PlayOn({2030, 11, 2});
  // The switch has to be recorded before the scene loads, as the scene decides on its decorations
  // by it.
  HolidayUtils::RecordRemoteSwitch(HALLOWEEN, true);
  LoadScene("war");
  Tap("collectible");
  EXPECT_EQ(HolidayUtils::GetHolidayValueCount(HALLOWEEN), 3);
  EXPECT_FALSE(Scenes::FindNamed("decorations/christmas")->IsActive());
  const HolidayController& holder = The<HolidayController>();
  EXPECT_EQ(holder.LocationType(), LocationType::WAR);
  ASSERT_TRUE(holder.GetPrize());
  EXPECT_EQ(holder.GetPrize()->GetObject()->Parent(), holder.GetObject()) << "its prize is made as it wakes";
  // The prize exists as a child of the holder from the start, but takes no taps until Setup gives
  // it a holiday, a sprite and a callback.
  EXPECT_FALSE(CanTap("prizeHolder/prize")) << "nothing shows before it is set up";
  int prizeTaps = 0;
  holder.GetPrize()->Setup(HALLOWEEN, PrizesIcons::Of(PrizeType::Halloween), {holder.GetPrize(), [&] { ++prizeTaps; }});
  EXPECT_EQ(holder.GetPrize()->GetObject()->Get<SpriteRenderer>()->GetSprite(), PrizesIcons::Of(PrizeType::Halloween));
  Tap("prizeHolder/prize");
  Tap("prizeHolder/prize");
  EXPECT_EQ(prizeTaps, 1);

  const Ref<Object> bats = Scenes::FindNamed("halloween/bats");
  // The bats cross to the right in about ten seconds and are back on the left after about ten
  // more.
  Wait(9.9);
  EXPECT_GT(bats->Position().x, 5.5);
  Wait(10.3);
  EXPECT_LT(bats->Position().x, -5.5);
  EXPECT_EQ(bats->GetAllInChildren<SpriteRenderer>().size(), 3U);
  EXPECT_LT(Scenes::FindNamed("ghost")->Position().x, -8);
  Messenger::Broadcast(MessengerKeys::CASPER_HIDE);
  EXPECT_FALSE(Scenes::FindNamed("ghost/sheet")->Get<SpriteRenderer>()->IsEnabled());
}

TEST_F(FestivitiesTest, TheHolidayShopSellsEachGoodOnce) {
  PlayOn({2030, 12, 2});
  // The pump uses up the whole 1000, so the barrel tapped next has to be refused.
  HolidayUtils::AppendHolidayValueCount(CHRISTMAS, 1000);
  The<OilDialogsContainer>().ShowHolidayPurchaseDialog(CHRISTMAS);
  Wait(0.3);
  Tap("pump/buy");
  Tap("barrel/buy");
  EXPECT_TRUE(MachineUtils::IsMachineOwned(MachineType::CHRISTMAS));
  EXPECT_FALSE(HomeContainerUtils::IsHomeContainerOwned(HomeContainerType::CHRISTMAS));
  EXPECT_EQ(HolidayUtils::GetHolidayValueCount(CHRISTMAS), 0);
  EXPECT_FALSE(CanTap("pump/buy"));

  Tap("close");
  // Ownership is set while the dialog is closed, so the label comes from a fresh opening.
  HomeContainerUtils::SetHomeContainerOwned(HomeContainerType::CHRISTMAS, true);
  The<OilDialogsContainer>().ShowHolidayPurchaseDialog(CHRISTMAS);
  Wait(0.3);
  EXPECT_EQ(TextOf("barrel/buy/face/label"), "Collected");
}

TEST_F(FestivitiesTest, AGiftGivesToysOnceAndComesBackWithinNineteenHours) {
  PlayOn({2020, 12, 20}, "siberia");
  const Vec2 place = Screen::ToPixel(Scenes::FindNamed("christmasTree/gift")->Position());
  Tap(place);
  // Read between the two taps: the counter checked later must show this same amount, which proves
  // that the second tap gave nothing. The amount varies from 5 to 15, so only its range is
  // checked.
  const std::int64_t toys = ChristmasUtils::GetGiftsCount();
  EXPECT_TRUE(toys >= 5 && toys <= 15) << toys;
  Tap(place);
  Wait(2.5);
  EXPECT_EQ(TextOf("toyCounter/count"), ToText(toys));

  // The wait for the next gift is not fixed. It is still running just before 5 hours and has to be
  // over at 19 hours, which the two skips add up to.
  Skip(5 * 3600 - 10);
  LoadScene("siberia");
  EXPECT_FALSE(CanTap("gift"));
  Skip(14 * 3600 + 10);
  LoadScene("siberia");
  EXPECT_TRUE(CanTap("gift"));
}

TEST_F(FestivitiesTest, APrizeAnswersOneTap) {
  Play();
  int taps = 0;
  // Makes the prize from its template alone, so it is checked without a holiday scene or a holder.
  const auto prize = Template("holidays/prize").Instantiate<HolidayPrize>();
  prize->Setup(HALLOWEEN, PrizesIcons::Of(PrizeType::Halloween), {prize, [&taps] { ++taps; }});
  Tap("prize");
  Tap("prize");
  EXPECT_EQ(taps, 1);
}

}  // namespace
}  // namespace Korvane::Gushmore
