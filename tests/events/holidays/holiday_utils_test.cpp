/*
 * Checks the holiday rules on a clock that the tests set themselves: windows, remote switches,
 * currencies, the doubling bonus and the return of collectibles. Whether a holiday is active
 * depends on its window and its switch together, and the answer is kept once given. Limits are
 * tested one tick to either side, so a changed comparison shows up here.
 */
#include "events/holidays/holiday_utils.h"
#include "support/rules_test.h"

namespace Korvane::Gushmore {
namespace {

using enum HolidayType;
using HolidayUtilsTest = RulesTest;

TEST_F(HolidayUtilsTest, AWindowIncludesBothEndsToTheTick) {
  const Ticks start = DateTime{2030, 9, 10}.ToTicks();
  const Ticks finish = DateTime{2030, 10, 1}.ToTicks();
  for (const auto& [now, isOpen] : {std::pair(start - 1, false), {start, true}, {finish, true}, {finish + 1, false}}) {
    clock.utc = now;
    EXPECT_EQ(HolidayUtils::GetHoliday(BIG_OIL_EVENT)->IsActiveHoliday(), isOpen) << now - start;
  }
  // A type without a window has no holiday at all, so callers have to test the result before using
  // it.
  EXPECT_FALSE(HolidayUtils::GetHoliday(SUMMER));
}

TEST_F(HolidayUtilsTest, ChristmasOutlastsTheYearInWhichTheGameStarted) {
  clock.utc = DateTime{2030, 12, 31}.ToTicks();
  EXPECT_TRUE(HolidayUtils::GetHoliday(CHRISTMAS)->IsActiveHoliday());
  // Leads to 2 January 2031, so the window has to run over the turn of the year.
  Advance(2 * kTicksPerDay);
  EXPECT_TRUE(HolidayUtils::GetHoliday(CHRISTMAS)->IsActiveHoliday());
}

TEST_F(HolidayUtilsTest, AHolidayNeedsItsSwitchAndItsWindowAndTheFirstAnswerStands) {
  clock.utc = DateTime{2030, 9, 15}.ToTicks();
  EXPECT_FALSE(HolidayUtils::IsHolidayActive(BIG_OIL_EVENT));
  HolidayUtils::RecordRemoteSwitch(BIG_OIL_EVENT, true);
  // Comes too late to matter, as the first answer was already recorded.
  HolidayUtils::RecordRemoteSwitch(BIG_OIL_EVENT, false);
  HolidayUtils::RecordRemoteSwitch(HALLOWEEN, true);
  clock.utc = DateTime{2030, 12, 1}.ToTicks();
  HolidayUtils::RecordRemoteSwitch(CHRISTMAS, false);

  // The window closed on 1 October, yet the event still counts as active on 1 December, because
  // this was settled when its switch arrived inside the window. HALLOWEEN was switched on outside
  // its window and stays off.
  EXPECT_TRUE(HolidayUtils::IsHolidayActive(BIG_OIL_EVENT));
  EXPECT_FALSE(HolidayUtils::IsHolidayActive(HALLOWEEN));
  EXPECT_FALSE(HolidayUtils::IsHolidayActive(CHRISTMAS));
}

TEST_F(HolidayUtilsTest, EveryCurrencyRaisesTheEventButOnlyGoldenOilHasAMessage) {
  const auto& messages = Record(MessengerKeys::GoldenOilValueChanged);
  std::vector<HolidayType> changed;
  HolidayUtils::HolidayValueChanged().Add(this, [&changed](HolidayType type) { changed.push_back(type); });

  HolidayUtils::AppendHolidayValueCount(BIG_OIL_EVENT, 10);
  HolidayUtils::AppendHolidayValueCount(BIG_OIL_EVENT, -4);
  HolidayUtils::AppendHolidayValueCount(HALLOWEEN, 7);

  EXPECT_EQ(changed, (std::vector{BIG_OIL_EVENT, BIG_OIL_EVENT, HALLOWEEN}));
  // Stops the test here if a message is missing, since the next line reads the second one.
  ASSERT_EQ(messages.size(), 2U);
  EXPECT_EQ(messages[1].Get<double>(MessengerKeys::CHANGE_VALUE), -4);
  EXPECT_EQ(Store().GetLong("HolidayCounter.HOLIDAY_PRODUCTS_COUNT_BIG_OIL_EVENT"), 6);
  // The highest count stays at 10 after 4 are spent, while the current count falls to 6.
  EXPECT_EQ(Store().GetDouble("HolidayCounter.HOLIDAY_MAX_PRODUCTS_COUNT_PREF_"), 10);
}

TEST_F(HolidayUtilsTest, DoublingHoursExtendARunningBonusAndRestartOneThatIsOver) {
  // An hour is 36,000,000,000 ticks, which a float cannot hold: its values lie 4096 apart here,
  // and the nearest one used is 2048 lower. The bonus is worked out in single precision, so an
  // exact hour would fail these checks.
  constexpr Ticks kSinglePrecisionHour = 35'999'997'952;
  HolidayUtils::AppendBigOilEventBonusX2(1);
  HolidayUtils::AppendBigOilEventBonusX2(1);
  EXPECT_EQ(HolidayUtils::GetBigOilEventBonusX2(), clock.utc + 2 * kSinglePrecisionHour);

  // A day later the two hours are long over, so the next hour counts from now and not from the old
  // end.
  Advance(kTicksPerDay);
  HolidayUtils::AppendBigOilEventBonusX2(1);
  EXPECT_EQ(HolidayUtils::GetBigOilEventBonusX2(), clock.utc + kSinglePrecisionHour);
}

TEST_F(HolidayUtilsTest, ACollectibleReturnsToItsPlaceAfterThreeHours) {
  HolidayUtils::SetTimeCollectingHolidayObject(LocationType::DESERT, HALLOWEEN);
  EXPECT_TRUE(HolidayUtils::IsAvailableToSpawn(LocationType::SEA, HALLOWEEN));
  // One tick before the three hours are up, the place is still empty, and the next tick fills it.
  Advance(3 * kTicksPerHour - 1);
  EXPECT_FALSE(HolidayUtils::IsAvailableToSpawn(LocationType::DESERT, HALLOWEEN));
  Advance(1);
  EXPECT_TRUE(HolidayUtils::IsAvailableToSpawn(LocationType::DESERT, HALLOWEEN));
}

}  // namespace
}  // namespace Korvane::Gushmore
