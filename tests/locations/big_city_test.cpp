/*
 * Plays the big city scene, where the city, villa and farm strips are upgraded for money, rubies
 * and details, and time brings in details and mined rubies. Visit writes the saved levels before
 * the scene loads, and the villa strip stands for the boat level. Return restarts the game in the
 * same scene, so checks after it see only what was saved or is worked out on arrival. Standing
 * counts the objects switched on in a strip, which is not the same as its level everywhere.
 */
#include <algorithm>

#include "core/boot/context.h"
#include "core/wallet/counter_manager.h"
#include "extraction/upgrades/location_upgrade_utils.h"
#include "locations/city/city_balance.h"
#include "support/game_test.h"

namespace Korvane::Gushmore {
namespace {

using enum CounterType;
using enum CityUpgradeType;

constexpr double kHour = 3600;
constexpr double kDay = 24 * kHour;

class BigCityTest : public GameTest {
 protected:
  static double Balance(CounterType type) { return Context::Wallet().GetCounterValue(type); }
  static void Give(CounterType type, double amount) { Context::Wallet().SetCounterValue(type, amount); }
  static std::vector<Ref<Object>> Objects(const std::string& strip) {
    return Scenes::FindNamed("strips")->Find(strip + "/levels")->Children();
  }
  // Looks at each object's own switch, so a strip whose parent is switched off still counts in
  // full.
  static auto Standing(const std::string& strip) {
    return std::ranges::count_if(Objects(strip), [](const auto& object) { return object->IsActiveSelf(); });
  }

  void Visit(int city, int boats, int farm) {
    Play("early", "big_city", [=] {
      CityBalance::SetSavedLevel(City, city);
      CityBalance::SetSavedLevel(Boat, boats);
      CityBalance::SetSavedLevel(Farm, farm);
    });
    Wait(1);
  }

  void Return(double secondsAway = 0) {
    Restart(secondsAway, "big_city");
    Wait(1);
  }
};

TEST_F(BigCityTest, EachStripChargesItsOwnCurrencyAndKeepsItsLevel) {
  Visit(0, 0, 0);
  const struct {
    std::string strip;
    CounterType currency;
    double firstTwoLevels;
  } cases[] = {{"farm", DETAILS, 2 + 3}, {"city", MONEY, 5000 + 6000}, {"villa", RUBIES, 10 + 15}};
  for (const auto& [strip, currency, price] : cases) {
    SCOPED_TRACE(strip);
    Give(currency, price);
    const Ref<Object> first = Objects(strip).front();
    // Taken before buying, so the check below can tell that the object ends at the height where it
    // began.
    const Vec2 place = first->LocalPosition();
    for (int tap = 0; tap < 3; ++tap) Tap(strip + "_upgrade");
    EXPECT_EQ(HasDialog("NoRubiesDialog"), currency == RUBIES);
    EXPECT_NEAR(Balance(currency), 0, 0.001);
    EXPECT_EQ(TextOf(strip + "_level"), "LVL 2");
    Wait(0.5);
    EXPECT_TRUE(first->IsActive()) << "buying brings the strip into view";
    EXPECT_NEAR(first->LocalPosition().y, place.y, 0.001);
  }
  Return();
  for (const auto& each : cases) EXPECT_EQ(Standing(each.strip), 2) << each.strip;
}

TEST_F(BigCityTest, TheLastLevelEndsTheSelling) {
  // One purchase takes the city from 99 to its last level, 100. The other two start far beyond
  // their ends and must still show a full strip.
  Visit(99, 5000, 5000);
  Give(MONEY, 1e12);
  Tap("city_upgrade");
  for (const std::string strip : {"city", "villa", "farm"}) {
    EXPECT_FALSE(CanTap(strip + "_upgrade")) << strip;
    EXPECT_EQ(TextOf(strip + "_upgrade/face/label"), "MAX");
  }
  EXPECT_EQ(Standing("city"), 100);
  EXPECT_EQ(Standing("villa"), 99);
  EXPECT_EQ(Objects("farm").size(), 99U);
}

TEST_F(BigCityTest, AFarmObjectGivesWayToItsSuccessor) {
  Visit(0, 0, 3);
  Give(DETAILS, 100);
  EXPECT_TRUE(Objects("farm")[2]->IsActiveSelf());
  Tap("farm_upgrade");
  // Reaching level 4 switches off the object at index 2, so level 4 leaves three farm objects
  // standing and level 5 leaves four.
  EXPECT_FALSE(Objects("farm")[2]->IsActiveSelf());
  Return();
  EXPECT_FALSE(Objects("farm")[2]->IsActiveSelf()) << "nor does it come back";
  EXPECT_EQ(Standing("farm"), 3);
  Tap("farm_upgrade");
  Return();
  EXPECT_FALSE(Objects("farm")[2]->IsActiveSelf());
  EXPECT_EQ(Standing("farm"), 4);
}

TEST_F(BigCityTest, DiamondsMakeUpForMissingRubies) {
  Visit(0, 4, 0);
  Give(RUBIES, 20);
  Give(DIAMONDS, 12);
  Tap("villa_upgrade");
  Wait(0.3);
  Tap("ok");
  // The fifth boat level costs 30 rubies: the 20 in hand are used up, and 10 of the 12 diamonds
  // cover the rest.
  EXPECT_EQ(CityBalance::GetSavedLevel(Boat), 5);
  EXPECT_EQ(Balance(RUBIES), 0);
  EXPECT_EQ(Balance(DIAMONDS), 2);

  Tap("villa_upgrade");
  Wait(0.3);
  Tap("ok");
  // Two diamonds are too few for the next level, so nothing is bought and the level stays at 5.
  EXPECT_TRUE(HasDialog("NoDiamondsDialog"));
  EXPECT_EQ(CityBalance::GetSavedLevel(Boat), 5);
}

TEST_F(BigCityTest, IslandPurchasesCountTowardsBoatsAtEveryVisit) {
  Visit(0, 0, 0);
  LocationUpgradeUtils::SetUpgrades(LocationUpgradeType::ISLAND_YACHT_ONE, 1);
  Return();
  EXPECT_EQ(Standing("villa"), 6);
  // The yacht's six levels are added on arrival and not saved.
  EXPECT_EQ(CityBalance::GetSavedLevel(Boat), 0);
  Give(RUBIES, 40);
  Tap("villa_upgrade");
  Return();
  // Buying saves the level in view plus one, 6 + 1 = 7. The next visit adds the yacht again, now
  // worth three levels.
  EXPECT_EQ(Standing("villa"), 7 + 3);
}

TEST_F(BigCityTest, IncomeRunsWhileWatchedAndIsPaidOnceForTimeAway) {
  Visit(9, 0, 2);
  EXPECT_LT(Balance(DETAILS), 0.001) << "the first visit has no time away";
  const double before = Balance(DETAILS);
  Wait(3);
  // These levels yield 10 details a day, so three seconds bring 30 / 86,400.
  EXPECT_NEAR(Balance(DETAILS) - before, 3 * 10 / kDay, 1e-8);

  Away(kDay);
  EXPECT_NEAR(Balance(DETAILS), 10, 0.01);
  EXPECT_NEAR(Balance(MINED_RUBIES), 18, 0.01);
  // Loading the scene again must not pay for the same day twice.
  LoadScene("big_city");
  EXPECT_NEAR(Balance(DETAILS), 10, 0.01);

  Return(kDay / 2);
  // Half a day adds 5 details to 10 and 9 rubies to 18.
  EXPECT_NEAR(Balance(DETAILS), 15, 0.01);
  EXPECT_NEAR(Balance(MINED_RUBIES), 27, 0.01);

  // A clock set back by a day neither pays nor takes anything.
  Away(-kDay);
  EXPECT_NEAR(Balance(DETAILS), 15, 0.01);
  EXPECT_NEAR(Balance(MINED_RUBIES), 27, 0.01);
}

TEST_F(BigCityTest, LessThanOneDetailIsLostButPartsOfRubiesAreKept) {
  Visit(1, 0, 1);
  Away(6 * kHour);
  // Two details a day make half a detail in six hours, which is dropped. Nine rubies a day make
  // 2.25, kept with the fraction.
  EXPECT_NEAR(Balance(DETAILS), 0, 0.001);
  EXPECT_NEAR(Balance(MINED_RUBIES), 2.25, 0.001);
  Away(kDay);
  // A full day gives 2, not 2.5, so the lost half does not return.
  EXPECT_NEAR(Balance(DETAILS), 2, 0.001);
}

TEST_F(BigCityTest, OnlyWholeRubiesAreCollected) {
  Visit(0, 0, 0);
  Give(RUBIES, 0);
  const Ref<Object> icons = Scenes::FindNamed("flying_rubies");
  // From 3.7 rubies three are collected with three icons; from 120.7 it is 120, but no more than
  // 50 icons fly.
  for (const auto& [mined, flying] : {std::pair{3.7, 3U}, std::pair{120.7, 50U}}) {
    Give(MINED_RUBIES, mined);
    Frames();
    Tap("collect_rubies");
    EXPECT_NEAR(Balance(MINED_RUBIES), 0.7, 1e-9);
    // The remaining 0.7 is less than one ruby, so the button is off.
    EXPECT_FALSE(CanTap("collect_rubies"));
    EXPECT_EQ(icons->Children().size(), flying);
    Wait(1.5);
    EXPECT_TRUE(icons->Children().empty());
  }
  EXPECT_EQ(Balance(RUBIES), 123);
  EXPECT_EQ(Context::DataHelper().GetLong("FIRST_COLLECTION_RUBIES"), 1);
}

}  // namespace
}  // namespace Korvane::Gushmore
