/*
 * Plays the timed bonuses of the home scene: double income, the hand, the megapump, the drone and
 * the money, with the buttons that offer them. A test sets the time left, takes a bonus by a tap
 * or a video and measures what a stroke or a wait earns. The time left in BonusesUtils is shared
 * by all scenes; a test that changes it enters home again or invokes OnSaveReplaced so that the
 * running scene takes it up.
 */
#include <algorithm>
#include <set>
#include <utility>
#include <vector>

#include "core/extensions/game_extension_utils.h"
#include "core/grants/prize_utils.h"
#include "core/save/abstract_data_helper.h"
#include "core/sessions/constants.h"
#include "progression/bonus_views/bonus_appear.h"
#include "progression/bonuses/bonuses_utils.h"
#include "progression/bonuses/money_bonus.h"
#include "support/adverts.h"
#include "support/pump_test.h"
#include "tutorial/model/tutorial_utils.h"

namespace Korvane::Gushmore {
namespace {

class BonusTest : public PumpTest {
 protected:
  /// At home with these seconds left, and with a recent video that keeps the buttons from appearing by themselves.
  void PlayWithTimeLeft(const std::vector<std::pair<Bonuses, int>>& times = {}) {
    PlayWith(MachineType::NORMAL, [times] {
      Context::DataHelper().SetLong(Constants::BONUSES_AVAILABLE_TIME, Clock::UtcTicks());
      for (const auto& [bonus, seconds] : times) BonusesUtils::SetTimeLeft(bonus, seconds);
    });
  }

  // The current scene must hold a button for this bonus, as the result of the search is used
  // unchecked. Ask again after a change of scene instead of keeping the reference.
  static BonusAppear& Offer(Bonuses bonus) {
    const auto offers = Scenes::FindAll<BonusAppear>();
    return **std::ranges::find(offers, bonus, [](const auto& offer) { return offer->GetBonusType(); });
  }

  void TakeForVideo(Bonuses bonus) {
    // The tap below leads to a video, so one has to be ready first.
    WaitForAdverts(*this);
    Offer(bonus).ShowBonusFromDebug(true);
    Frames();
    Tap(Offer(bonus).GetObject()->Name());
    WatchVideo(*this);
  }

  // Nobody strokes the pump during the wait, so whatever is earned comes from a bonus that works
  // by itself.
  double OilIn(double seconds) {
    return Earned([&] { Wait(seconds); });
  }

  static Bonuses Multiplier() { return BonusesUtils::GetCurrentMultiplier(); }
};

TEST_F(BonusTest, DoubleIncomeIsFreeOnceSurvivesAJourneyAndEnds) {
  PlayWithTimeLeft();
  const double plain = Earned([this] { Stroke(); });
  Tap("x2Button");
  EXPECT_EQ(Earned([this] { Stroke(); }), 2 * plain);

  Wait(2.5);
  LoadScene("desert");
  // From a full 1200 s the wait leaves 1197.5, read as 1197 whole seconds.
  EXPECT_EQ(BonusesUtils::GetTimeLeft(Bonuses::X2), 1197);
  BonusesUtils::SetTimeLeft(Bonuses::X2, 2);
  LoadScene("home");
  EXPECT_EQ(Multiplier(), Bonuses::X2);
  Wait(2.1);
  EXPECT_EQ(Earned([this] { Stroke(); }), plain);

  // The free turn is used up, so this time the tap alone changes nothing and the double income
  // starts only after the video.
  WaitForAdverts(*this);
  Tap("x2Button");
  EXPECT_EQ(Multiplier(), Bonuses::X1);
  WatchVideo(*this);
  EXPECT_EQ(Multiplier(), Bonuses::X2);
}

TEST_F(BonusTest, TheHandWorksEveryPumpAndGoesOnAfterARestart) {
  PlayWithTimeLeft();
  Offer(Bonuses::AUTO).ShowBonusFromDebug(true);
  Frames();
  Tap("autoOffer");
  EXPECT_EQ(Context::DataHelper().GetLong("tutorial_free_apply"), 1);
  for (const MachineType type : EnumValues<MachineType>()) {
    if (type == MachineType::NONE) continue;
    Equip(type);
    Wait(0.8);
    EXPECT_GT(OilIn(0.5), 0) << EnumName(type);
  }

  Equip(MachineType::NORMAL);
  // Nothing is tapped afterwards, so the oil can come only from a hand that took up its saved time
  // again.
  Restart();
  EXPECT_GT(OilIn(1), 0);
}

TEST_F(BonusTest, AutomaticTappingEndsOnTimeDespiteARefreshInItsLastSecond) {
  PlayWithTimeLeft({{Bonuses::AUTO, 4}});
  // The label reads zero while part of the last second is still left. Starting another bonus at
  // this moment must not give the hand a new lease.
  WaitUntil([this] { return Shows("00: 00"); });
  Tap("x2Button");
  Wait(1.1);
  EXPECT_FALSE(BonusesUtils::IsAuto());
  EXPECT_EQ(OilIn(1), 0);
  EXPECT_GT(Earned([this] { Stroke(); }), 0);
}

TEST_F(BonusTest, TheMegapumpFiresThroughARefreshAndGivesWayToDoubleIncome) {
  PlayWithTimeLeft();
  const double plain = Earned([this] { Stroke(); });
  TakeForVideo(Bonuses::MEGAPUMP);
  EXPECT_EQ(Earned([this] { Stroke(); }), 3 * plain);
  // Double income starts while the megapump runs, but must neither end it nor change its factor of
  // three.
  Tap("x2Button");
  Wait(1);
  EXPECT_TRUE(BonusesUtils::IsBonusActive(Bonuses::MEGAPUMP));
  // Twenty shots in three seconds, each worth a stroke at three times the plain income, give or
  // take two shots.
  EXPECT_NEAR(OilIn(3), 20 * 3 * plain, 2 * 3 * plain);

  LoadScene("desert");
  EXPECT_NEAR(static_cast<double>(BonusesUtils::GetTimeLeft(Bonuses::MEGAPUMP)), 85, 1);
  BonusesUtils::SetTimeLeft(Bonuses::MEGAPUMP, 3);
  LoadScene("home");
  EXPECT_GT(OilIn(3.1), 0);
  EXPECT_FALSE(BonusesUtils::IsBonusActive(Bonuses::MEGAPUMP));
  // With the megapump over, the double income started earlier takes effect, as its own time is
  // still running.
  EXPECT_EQ(Earned([this] { Stroke(); }), 2 * plain);
}

TEST_F(BonusTest, TheDronePoursWithItsDoubleFactorAndSavesOnLosingFocus) {
  PlayWithTimeLeft({{Bonuses::X2, 600}});
  // One portion is half of what the machine extracts, raised by the factor of 1.25 twice over.
  const double portion = MachineUtils::GetMachineExtraction() / 2 * 1.25 * 1.25;
  TakeForVideo(Bonuses::DRONE);
  // Thirty portions in three seconds are ten a second; the tolerance lets one more or less fall
  // into the wait.
  EXPECT_NEAR(OilIn(3), 30 * portion, 1.1 * portion);
  Away(1);
  // Read without leaving home, so it was the loss of focus that saved the time.
  EXPECT_EQ(BonusesUtils::GetTimeLeft(Bonuses::DRONE), 116);

  LoadScene("desert");
  BonusesUtils::SetTimeLeft(Bonuses::DRONE, 2);
  LoadScene("home");
  EXPECT_GT(OilIn(2.1), 0);
  EXPECT_EQ(OilIn(1), 0);
  EXPECT_EQ(Multiplier(), Bonuses::X2);
}

TEST_F(BonusTest, ABonusWonAtHomeStartsAtOnceAndIsKept) {
  PlayWithTimeLeft({{Bonuses::DRONE, 20}});
  // The amount is in minutes: 5 gives 300 s, less the 1.5 waited 298.5, read as 298. The 20 s that
  // were left are not added, or it would be 318.
  PrizeUtils::ApplyPrize(PrizeType::BONUS_DRONE, 5);
  PrizeUtils::ApplyPrize(PrizeType::BONUS_MEGA_PUMP, 2);
  Wait(1.5);
  LoadScene("desert");
  EXPECT_EQ(BonusesUtils::GetTimeLeft(Bonuses::DRONE), 298);
  EXPECT_EQ(BonusesUtils::GetTimeLeft(Bonuses::MEGAPUMP), 118);
}

TEST_F(BonusTest, TheMoneyIsPaidOnceEvenIfItsFlightIsCut) {
  PlayWithTimeLeft();
  const auto setPrices = [](double location, double machine) {
    Context::DataHelper().SetDouble("UpgradeUtils.LOCATION_UPGRADE_MIN_PRICE", location);
    Context::DataHelper().SetDouble("MachineUpgradeUtils.MACHINE_UPGRADE_MIN_PRICE", machine);
  };
  // Prices too large for a 64-bit integer have to end at its maximum instead of overflowing.
  setPrices(1e30, 1e30);
  EXPECT_EQ(MoneyBonus::Amount(), INT64_MAX);
  setPrices(800, 1000);
  EXPECT_EQ(MoneyBonus::Amount(), 600);

  setPrices(5000, 1000);
  const double money = Context::Wallet().GetCounterValue(CounterType::MONEY);
  TakeForVideo(Bonuses::MONEY);
  EXPECT_EQ(Context::Wallet().GetCounterValue(CounterType::MONEY), money);
  // Leaving now cuts the flight of the money, which has not been credited yet. The exact sum after
  // the wait shows that it is neither lost nor paid twice.
  LoadScene("desert");
  Wait(4);
  EXPECT_EQ(Context::Wallet().GetCounterValue(CounterType::MONEY), money + 4000);
}

TEST_F(BonusTest, AThirdButtonWaitsForAPlaceThatIsReallyFree) {
  PlayWithTimeLeft();
  // The hand is asked for twice but may take only one place; the drone takes the other and the
  // money has to wait.
  for (const Bonuses bonus : {Bonuses::AUTO, Bonuses::AUTO, Bonuses::DRONE, Bonuses::MONEY}) {
    Offer(bonus).ShowBonusFromDebug(false);
  }
  // Hiding a button that is not shown must not count as a place set free.
  Offer(Bonuses::MEGAPUMP).HideBonusButton();
  Wait(2);
  ASSERT_TRUE(CanTap("droneOffer"));
  EXPECT_FALSE(CanTap("moneyOffer"));

  const Vec2 upper = Controls("autoOffer").at(0).at;
  Offer(Bonuses::AUTO).HideBonusButton();
  Wait(2);
  EXPECT_NEAR(Controls("moneyOffer").at(0).at.y, upper.y, 1);
  // The drone's button has run out by now, while the money's, which came later, still has time
  // left.
  Wait(18);
  EXPECT_FALSE(CanTap("droneOffer"));
  EXPECT_TRUE(CanTap("moneyOffer"));
}

TEST_F(BonusTest, TheAutoButtonWaitsForTheTutorial) {
  PlayWithTimeLeft();
  TutorialUtils::SetFinished(TUTOR_BRANCH::MAIN, TUTOR_NAME_ID::MEETING_WITH_AUTO, false);
  Offer(Bonuses::AUTO).ShowBonusFromDebug(true);
  // Longer than the 22 s after which the drone's button is gone in the test above, so this one
  // does not run out while its tutorial step is open.
  Wait(25);
  EXPECT_TRUE(CanTap("autoOffer"));
}

TEST_F(BonusTest, ButtonsAppearByThemselvesButNotAfterAVideoNorWhileClosedOrRunning) {
  PlayWithTimeLeft();
  Context::Features().SetStateForGameExtension(GameExtensionType::EXTENSION_BONUS_DRONE, GameExtensionState::CLOSED);
  // Home is entered again so that its buttons start with the drone closed.
  LoadScene("home");
  BonusesUtils::SetPlayerPrefsBonusActive(Bonuses::AUTO, true);
  const auto offeredWithin = [this](int seconds) {
    std::set<Bonuses> offered;
    // Looks only every ten seconds, so a button has to stay at least that long to be sure of being
    // seen.
    for (int passed = 0; passed < seconds; passed += 10) {
      Wait(10);
      for (const auto& offer : Scenes::FindAll<BonusAppear>()) {
        if (offer->IsOffered()) offered.insert(offer->GetBonusType());
      }
    }
    return offered;
  };
  // The video noted at the start is still recent for all of this time; the 600 s after it must
  // bring at least one button.
  EXPECT_THAT(offeredWithin(280), testing::IsEmpty());
  EXPECT_THAT(offeredWithin(600), testing::AllOf(testing::Not(testing::IsEmpty()),
                                                 testing::IsSubsetOf({Bonuses::MONEY, Bonuses::MEGAPUMP})));
}

TEST_F(BonusTest, ALoadedSaveKeepsItsOwnTimes) {
  PlayWithTimeLeft({{Bonuses::X2, 30}, {Bonuses::DRONE, 100}});
  // Written behind the back of the running bonuses, as a loaded save does it. Had they kept
  // counting from 30 and 100 and saved that on leaving home, the checks in the desert would fail.
  BonusesUtils::SetTimeLeft(Bonuses::X2, 900);
  BonusesUtils::SetTimeLeft(Bonuses::DRONE, 0);
  Context::OnSaveReplaced().Invoke();
  EXPECT_EQ(Multiplier(), Bonuses::X2);
  LoadScene("desert");
  EXPECT_NEAR(static_cast<double>(BonusesUtils::GetTimeLeft(Bonuses::X2)), 900, 1);
  EXPECT_EQ(BonusesUtils::GetTimeLeft(Bonuses::DRONE), 0);
}

}  // namespace
}  // namespace Korvane::Gushmore
