/*
 * Plays the casino wheel as a player would and compares holdings before and after. A test opens
 * the dialog, rigs the percent roll so that a chosen sector wins, taps the spin control and lets
 * game time pass. The turn, the prize's flight and the payout end at different moments, so the
 * waits decide which stage is being looked at. Expected holdings have to be computed before the
 * prize is paid, as they are a copy of the current ones plus one.
 */
#include <algorithm>
#include <cmath>
#include <iterator>

#include "casino/chests/chest_utils.h"
#include "casino/prizes/prize.h"
#include "casino/wheel/wheel_dialog.h"
#include "casino/wheel/wheel_utils.h"
#include "core/messaging/messenger.h"
#include "shop/premium/visitor_handler.h"
#include "support/game_test.h"
#include "support/holdings.h"
#include "support/percent_rolls.h"
#include "ui/dialogs/oil_dialogs_container.h"

namespace Korvane::Gushmore {
namespace {

class WheelTest : public GameTest {
 protected:
  void OpenWheel() {
    The<OilDialogsContainer>().ShowCasinoWheelDialog();
    Wait(0.3);
  }

  // The roll is chosen by a condition and not by a number: whichever roll GetWheelResult maps to a
  // sector with this prize will do. Rigging has to come before the tap, which uses up the next
  // roll.
  void SpinFor(PrizeType prize) {
    RigNextPercentRoll(
        [prize](int roll) { return WheelUtils::kSectors.at(WheelUtils::GetWheelResult(roll)) == prize; });
    Tap("spin");
  }

  /// Spins to this prize and takes it when the wheel stops: what the player holds once it has landed.
  Holdings SpinAndTake(PrizeType prize) {
    const Holdings expected = WithOneMore(prize);
    SpinFor(prize);
    Wait(4.2);
    Tap("spin");
    return expected;
  }

  // The cells turn with the wheel, so the winner is the one that stands highest on the screen,
  // whatever its index.
  static PrizeType UnderThePointer() {
    const auto height = [](const Ref<Prize>& cell) { return cell->GetObject()->Position().y; };
    return std::ranges::max(Scenes::FindAll<Prize>(), {}, height)->Type();
  }

  static Holdings WithOneMore(PrizeType prize) {
    Holdings holdings = CurrentHoldings();
    ++holdings.at(prize);
    return holdings;
  }
};

TEST_F(WheelTest, HomeOffersItOnceADay) {
  Play("early", "home", [] { VisitorHandler::AppendVisitsCount(VisitType::PREM_SHOP); });
  UntilDialog("WheelDialog");
  Wait(0.3);
  const Holdings expected = SpinAndTake(PrizeType::Ruby);
  Wait(1.3);
  EXPECT_EQ(CurrentHoldings(), expected);

  // An hour later the wheel stays away; a further 24 hours bring it back.
  Restart(3600);
  Wait(1);
  EXPECT_FALSE(HasDialog("WheelDialog"));
  Restart(24 * 3600);
  UntilDialog("WheelDialog");
}

TEST_F(WheelTest, ItGivesWhatStopsUnderThePointerAndTheBackKeyLosesNothing) {
  using enum PrizeType;
  Play("early", "casino");
  // An array walked by reference, because the win count below is worked out from the address of
  // the current element.
  const PrizeType prizes[] = {Ticket, Ruby, Picks, SmallDynamites, BigDynamites, ConstructorPart};
  for (const PrizeType& prize : prizes) {
    OpenWheel();
    const Holdings expected = WithOneMore(prize);
    SpinFor(prize);
    // Pressed while the wheel still turns, the back key must not close the dialog. The second
    // press, after the stop, takes the prize and closes it.
    Back();
    Wait(4.2);
    ASSERT_TRUE(HasDialog("WheelDialog"));
    EXPECT_EQ(UnderThePointer(), prize);
    // The sounds add up over the whole loop: for the third prize the index is 2, so 2 * (2 + 1) =
    // 6 wins are expected.
    EXPECT_EQ(std::ranges::count(Sounds(), "win"), 2 * (&prize - std::data(prizes) + 1)) << "a win is played twice";
    EXPECT_NE(CurrentHoldings(), expected);
    Back();
    Wait(1.4);
    EXPECT_FALSE(HasDialog("WheelDialog"));
    EXPECT_EQ(CurrentHoldings(), expected);
  }
}

TEST_F(WheelTest, TheSkullGivesNothingAndCountsAsALoss) {
  Play("early", "casino");
  std::vector<bool> results;
  Messenger::AddListener(MessengerKeys::CASINO_GAME_PLAYED, &The<OilDialogsContainer>(),
                         [&](const Bundle& game) { results.push_back(game.Get<bool>(MessengerKeys::RESULT)); });
  OpenWheel();
  const Holdings before = CurrentHoldings();
  const auto cells = Scenes::FindAll<Prize>();
  const Ref<Image> skull = (*std::ranges::find(cells, PrizeType::Skull, &Prize::Type))->Icon();
  // Tilting the skull beforehand makes its return to upright measurable, since an upright one
  // would show no change.
  skull->GetObject()->SetRotation(90);
  SpinFor(PrizeType::Skull);
  // The skull moves from its cell to the dialog itself when the turn ends, which marks the moment
  // from which the shake is timed.
  WaitUntil([&] { return skull->GetObject()->Parent() == The<WheelDialog>().GetObject(); }, "the end of the turn");
  // 80 shakes a second, each any way from the last: it sets off a new way nearly every frame.
  int turns = 0;
  Vec2 last = skull->GetObject()->AnchoredPosition();
  Vec2 lastStep;
  for (int frame = 0; frame < 30; ++frame) {
    Frames(1);
    const Vec2 step = skull->GetObject()->AnchoredPosition() - last;
    last += step;
    // The cross product over the two lengths is the sine of the angle between successive steps.
    // The small addend keeps a frame without movement from dividing by zero. A sine above 0.2
    // means a change of direction of more than about 11 degrees.
    const float sine = (lastStep.x * step.y - lastStep.y * step.x) / (lastStep.Length() * step.Length() + 1e-6F);
    if (std::abs(sine) > 0.2F) ++turns;
    lastStep = step;
  }
  EXPECT_GT(turns, 20);
  EXPECT_GT(skull->GetObject()->Rotation(), 5) << "an askew skull turns upright over a second";
  EXPECT_LT(skull->GetObject()->Rotation(), 85);
  Wait(0.6);
  EXPECT_FLOAT_EQ(skull->GetObject()->Rotation(), 0);
  // Brings the time since the tap to 6.7 s: 4 s of turning, then 1.1 s for the 30 frames and the
  // 0.6 s wait.
  Wait(6.7 - 4 - 1.1);
  EXPECT_TRUE(Shows("No luck"));
  Wait(0.6);
  EXPECT_FALSE(HasDialog("WheelDialog"));
  EXPECT_EQ(CurrentHoldings(), before);
  EXPECT_THAT(results, testing::ElementsAre(false));
}

TEST_F(WheelTest, ATicketBuysASpinAndAWonChestOpensAtOnce) {
  Play("mid", "casino");
  const double tickets = CurrentHoldings().at(PrizeType::Ticket);
  const auto chests = ChestUtils::GetChestsCount(ChestType::BRONZE);
  for (const char* control : {"fortuneWheel", "positive"}) {
    Tap(control);
    Wait(0.3);
  }
  // The ticket is charged when the spin is bought, before the wheel turns.
  EXPECT_EQ(CurrentHoldings().at(PrizeType::Ticket), tickets - 1);
  SpinFor(PrizeType::CaseBronze);
  Wait(4.2);
  Tap("spin");
  Wait(0.3);
  Tap("openChest");
  EXPECT_EQ(Scenes::FindAll<Prize>().size(), 3U);
  LoadScene("home");
  // The chest was opened on the spot, so it must not also be added to the stored ones.
  EXPECT_EQ(ChestUtils::GetChestsCount(ChestType::BRONZE), chests);
}

TEST_F(WheelTest, ATakenPrizeVanishesJustBeforeTheCounterTakesItAndIsGoneAfterwards) {
  Play("early", "casino");
  OpenWheel();
  const Holdings expected = SpinAndTake(PrizeType::Ticket);
  const Ref<Object> icon = Scenes::FindNamed("flyingPrize");
  ASSERT_TRUE(icon);
  // The icon lives through 0.8 + 0.3 = 1.1 s of animation, so 1.05 s falls just before its end and
  // the next check, at 1.15 s, just after.
  Wait(1.05);
  EXPECT_TRUE(icon->IsActive()) << "it shrinks over 0.3 s after growing for 0.8 s";
  Wait(0.1);
  EXPECT_FALSE(icon->IsActive()) << "and vanishes";
  EXPECT_NE(CurrentHoldings(), expected);
  Wait(0.1);
  EXPECT_EQ(CurrentHoldings(), expected) << "it reaches the counter in 1.2 s";
  // Hidden is not destroyed: the reference stays valid until the object itself goes, which the
  // last check sees at 1.55 s.
  EXPECT_TRUE(icon);
  Wait(0.3);
  EXPECT_FALSE(icon) << "1.5 s after it was made";
}

TEST_F(WheelTest, APrizeSurvivesAChangeOfScene) {
  Play("early", "casino");
  OpenWheel();
  const Holdings expected = SpinAndTake(PrizeType::Picks);
  // The scene changes while the prize is in flight, and it must still be paid.
  LoadScene("bank");
  Wait(2);
  EXPECT_EQ(CurrentHoldings(), expected);

  OpenWheel();
  SpinFor(PrizeType::CaseBronze);
  // This time the change comes while the wheel turns, before anything was taken, and the chest is
  // still credited.
  LoadScene("home");
  EXPECT_EQ(ChestUtils::GetChestsCount(ChestType::BRONZE), 1);
}

TEST_F(WheelTest, EveryPrizeThatFliesHasSomewhereToLand) {
  using enum PrizeType;
  Play("mid");
  for (const auto& [scene, place] : {std::pair{"home", WheelPlace::Daily}, {"casino", WheelPlace::Casino}}) {
    LoadScene(scene);
    for (const PrizeType prize : {Ticket, Ruby, Picks, BigDynamites, Money, Oil}) {
      // A tag without a tagged object in that scene would leave the flying prize with no target,
      // so the scene has to be loaded before the search.
      const char* tag = WheelUtils::GetTargetTag(prize, place, scene);
      EXPECT_TRUE(Scenes::FindTagged(tag)) << tag << " in " << scene;
    }
  }
  EXPECT_STREQ(WheelUtils::GetTargetTag(Picks, WheelPlace::Map, "map"), "mine");
}

}  // namespace
}  // namespace Korvane::Gushmore
