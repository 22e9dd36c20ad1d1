/*
 * Tests the arithmetic and saved keys of containers and fountains without a scene. Values are
 * written straight into the store where a test needs a state that the ordinary calls would not
 * produce, such as a negative filling or an unknown type.
 */
#include <algorithm>

#include "extraction/containers/container_utils.h"
#include "extraction/fountains/oil_fountain_utils.h"
#include "extraction/upgrades/location_upgrade_utils.h"
#include "support/rules_test.h"

namespace Korvane::Gushmore {
namespace {

using ContainerRules = RulesTest;
using FountainRules = RulesTest;

TEST_F(ContainerRules, AFillingStaysWithinItsVolumeAndOnlyRealChangesAreAnnounced) {
  struct Case {
    std::int64_t filling, change, expected;
  };
  // The record goes on collecting messages, so it is emptied before each case.
  auto& changes = Record(MessengerKeys::CONTAINER_FILLING_CHANGED);
  // Results are held between 0 and the volume of 100. A change of 0 still trims 150 to 100 and
  // announces -50, and the extreme changes must end at a limit instead of overflowing when added
  // to 10.
  for (const auto [filling, change, expected] : {Case{10, 5, 15},
                                                 {90, 50, 100},
                                                 {100, 5, 100},
                                                 {10, -50, 0},
                                                 {150, 0, 100},
                                                 {-7, 1, 1},
                                                 {10, INT64_MAX, 100},
                                                 {10, INT64_MIN, 0}}) {
    SCOPED_TRACE(testing::Message() << filling << " + " << change);
    changes.clear();
    // Bypasses the limits, so that fillings of 150 and -7 can be there to begin with.
    Store().SetLong("ContainerUtils.CONTAINER_FILLING_SEA", filling);

    EXPECT_EQ(ContainerUtils::ChangeContainerProductsCount(ContainerType::SEA, change, 100), expected);
    EXPECT_EQ(ContainerUtils::GetContainerFilling(ContainerType::SEA), expected);
    // A damaged filling below 0 holds nothing, and what comes in fills it from empty.
    const std::int64_t held = std::max<std::int64_t>(filling, 0);
    // A full container offered 5 more stays at 100, and nothing is sent.
    ASSERT_EQ(changes.size(), expected == held ? 0U : 1U);
    for (const Bundle& sent : changes) EXPECT_EQ(sent.Get<std::int64_t>(MessengerKeys::CHANGE_VALUE), expected - held);
  }
}

TEST_F(ContainerRules, TimeAwayCountsInWholeSeconds) {
  LocationUpgradeUtils::AppendUpgrades(LocationUpgradeType::SEA_TANKER, 1);
  ContainerUtils::SetContainerStartTime(ContainerType::SEA, -1);
  Advance(90'900 * kTicksPerMillisecond);
  // The 90.9 seconds count as 90, which at 10 a second give 900 and not 909.
  EXPECT_EQ(ContainerUtils::GetLeaveExtraction(ContainerType::SEA), 900);
}

TEST_F(ContainerRules, OnlyAContainerWithItsStorageHasATimeToFill) {
  LocationUpgradeUtils::AppendUpgrades(LocationUpgradeType::SEA_MORETANKER, 1);
  // The rate upgrade alone gives no storage, so there is nothing to fill and the time is 0.
  EXPECT_EQ(ContainerUtils::SecondsToFill(ContainerType::SEA), 0);
  EXPECT_EQ(ContainerUtils::SecondsToFill(ContainerType::JUNGLE), 0);

  LocationUpgradeUtils::AppendUpgrades(LocationUpgradeType::SEA_TANKER, 1);
  ContainerUtils::ChangeContainerProductsCount(ContainerType::SEA, 100'000, 700'000);
  // The 600,000 still missing come in at 30 a second.
  EXPECT_EQ(ContainerUtils::SecondsToFill(ContainerType::SEA), 20'000);
}

TEST_F(FountainRules, SlotsKeepTheirSavedKeysAndSurviveRubbish) {
  constexpr auto kDunes = LocationType::EVENT_SAND_DUNES;
  // The keys are spelled out because saves of players contain them; building them differently
  // would lose running fountains and pumps.
  Store().SetLong("Fountain_EVENT_SAND_DUNES_3", 1);
  Store().SetLong("Fountain_EVENT_SAND_DUNES_3OilFountainType", 2);
  Store().SetLong("MiniPump_EVENT_SAND_DUNES_3", 77);
  Store().SetLong("MiniPump_EVENT_SAND_DUNES_3_increased", 1);
  // The flag is set by a 1 and by no other number, so this 2 reads as not active.
  Store().SetLong("MiniPump_EVENT_SAND_DUNES_3_active", 2);
  // No fountain type has the number 9, and reading it must fall back to the small one.
  Store().SetLong("Fountain_EVENT_SAND_DUNES_4OilFountainType", 9);

  EXPECT_TRUE(OilFountainUtils::IsActiveFountain(kDunes, 3));
  EXPECT_EQ(OilFountainUtils::GetActiveFountainType(kDunes, 3), OilFountainType::BIG);
  EXPECT_EQ(OilFountainUtils::GetActiveMiniPumpTicks(kDunes, 3), 77);
  EXPECT_TRUE(OilFountainUtils::GetIsMiniPumpIncreasedTimeWork(kDunes, 3));
  EXPECT_FALSE(OilFountainUtils::GetActiveMiniPump(kDunes, 3));
  EXPECT_EQ(OilFountainUtils::GetActiveFountainType(kDunes, 4), OilFountainType::SMALL);
}

}  // namespace
}  // namespace Korvane::Gushmore
