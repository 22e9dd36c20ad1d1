/*
 * Sends prize icons towards the diamond counter in a running game and checks their paths, the
 * moment of payment and the counter's text. Flights are started through one helper whose reward
 * adds a single diamond, so the wallet tells how many rewards were paid. Tests then watch an icon
 * frame by frame or interrupt the flight, and compare wallet and label. The wallet starts at zero
 * and keeps its total within a test, so later figures include earlier flights.
 */
#include <cmath>

#include "core/boot/context.h"
#include "core/wallet/counter_manager.h"
#include "support/game_test.h"
#include "ui/flights/animation_source.h"
#include "ui/flights/flying_icon.h"

namespace Korvane::Gushmore {
namespace {

class FlightsTest : public GameTest, public Tracked {
 protected:
  FlightsTest() {
    Play("early", "home", [] { Context::Wallet().SetCounterValue(CounterType::DIAMONDS, 0); });
  }

  static double Diamonds() { return Context::Wallet().GetCounterValue(CounterType::DIAMONDS); }
  static Ref<Object> Target() { return Scenes::FindTagged("diamondTarget"); }
  static std::vector<Ref<FlyingIcon>> Icons() { return Scenes::FindAll<FlyingIcon>(); }

  // The amount decides how many icons fly, not what is paid: the reward adds 1 whether the amount
  // is 3 or five billion.
  void Fly(AnimationType path, std::int64_t amount, const Ref<Object>& target = Target()) {
    Context::AnimationSource().AnimateObject(
        {.path = path,
         .prize = PrizeType::Diamond,
         .target = target,
         .time = 1,
         .amount = amount,
         .reward = [] { Context::Wallet().AppendCounterValue(CounterType::DIAMONDS, 1); },
         .onComplete = {this, [this] { ++completed; }}});
  }

  int completed = 0;
};

TEST_F(FlightsTest, EveryPathEndsAtTheCounterAndPaysOnLanding) {
  for (const AnimationType path : EnumValues<AnimationType>()) {
    SCOPED_TRACE(EnumName(path));
    const double before = Diamonds();
    Fly(path, 5'000'000'000);
    // Even an amount beyond 32 bits is shown by no more than 40 icons.
    ASSERT_EQ(Icons().size(), 40U);
    const Ref<FlyingIcon> last = Icons().back();
    Vec2 place;
    // The reference turns false when the icon is destroyed. Until then nothing may be paid, and
    // the place is the one last seen before landing, hence the tolerance of 0.6 below.
    while (last) {
      ASSERT_EQ(Diamonds(), before);
      place = last->GetObject()->Position();
      Frames();
    }
    EXPECT_LT(Distance(place, Target()->Position()), 0.6F);
    // The wait lets the counter settle back to its normal size after the landings.
    Wait(1.5);
    EXPECT_TRUE(Icons().empty());
    EXPECT_EQ(Diamonds(), before + 1);
    EXPECT_EQ(Target()->Scale().x, 1);
  }
  // There are ten paths, and each of them completes and pays once.
  EXPECT_EQ(completed, 10);
  EXPECT_EQ(TextOf("diamondCounter/label"), "10");
}

TEST_F(FlightsTest, ARewardIsPaidOnceWithoutIconsOrWhenTheFlightIsCutShort) {
  // With an amount of zero or without a target there is nothing to fly, yet the reward is still
  // due.
  Fly(AnimationType::Circle, 0);
  Fly(AnimationType::Circle, 3, nullptr);
  Frames(2);
  EXPECT_EQ(Diamonds(), 2);

  Fly(AnimationType::Circle, 3);
  // Destroying the icons in flight must not lose the reward that waits for them.
  for (const auto& icon : Icons()) icon->GetObject()->Destroy();
  Frames(3);
  EXPECT_EQ(Diamonds(), 3);

  Fly(AnimationType::Circle, 3);
  LoadScene("home");
  Wait(3);
  EXPECT_EQ(Diamonds(), 4);

  Fly(AnimationType::Circle, 3);
  // The total survives the restart, so the reward of the unfinished flight has to be in the wallet
  // by then.
  Restart();
  EXPECT_EQ(Diamonds(), 5);
}

TEST_F(FlightsTest, ACounterThatWasSwitchedOffCatchesUpAndFollowsAgain) {
  const Ref<Object> counter = Scenes::FindNamed("diamondCounter");
  counter->SetActive(false);
  Context::Wallet().AppendCounterValue(CounterType::DIAMONDS, 40);
  counter->SetActive(true);
  // The label is right as soon as the counter is switched on. The next change, to 1540, is counted
  // up over time and shortened to 1.5K.
  EXPECT_EQ(TextOf("diamondCounter/label"), "40");
  Context::Wallet().AppendCounterValue(CounterType::DIAMONDS, 1500);
  Wait(1.1);
  EXPECT_EQ(TextOf("diamondCounter/label"), "1.5K");
}

TEST_F(FlightsTest, ABowSwingsOutByAThirdOfItsWayUnlessThatIsTooWide) {
  struct Bow {
    AnimationType path;
    float targetX;
    float furthestX;
  };
  // A target at 150 gives a bow out to 200, and one at 240 a bow to 320, a third more. At 300 that
  // would be 400, but the bow stops at about 326.7. The last case mirrors this to the left.
  for (const Bow bow :
       {Bow{AnimationType::CircleParabolaRight, 150, 200}, Bow{AnimationType::CircleParabolaRight, 240, 320},
        Bow{AnimationType::CircleParabolaRight, 300, 326.666666F},
        Bow{AnimationType::CircleParabolaLeft, -300, -326.666666F}}) {
    SCOPED_TRACE(bow.targetX);
    const Ref<Object> target = Object::Create("far");
    target->SetPosition({bow.targetX, 0});
    Context::AnimationSource().AnimateObject({.path = bow.path, .target = target, .time = 1});
    Frames();
    const Ref<FlyingIcon> icon = Icons().at(0);
    float furthest = 0;
    while (icon) {
      const float x = icon->GetObject()->Position().x;
      // Distances are compared without sign but stored with it, so that a bow to the wrong side
      // fails.
      if (std::abs(x) > std::abs(furthest)) furthest = x;
      Frames();
    }
    EXPECT_NEAR(furthest, bow.furthestX, 0.01F);
    target->Destroy();
  }
}

TEST_F(FlightsTest, TheShipLeavesAndComesBackToItsPlace) {
  const Ref<Object> ship = Object::Create("ship");
  ship->SetPosition({1, 2});
  AnimationSource::AnimSpaceShip(ship);
  // After 13.4 seconds the ship is far to the left. Within the next 0.2 it has been moved past the
  // right side, from where it flies home.
  Wait(13.4);
  EXPECT_LT(ship->Position().x, -3.9F);
  Wait(0.2);
  EXPECT_GT(ship->Position().x, 20);
  Wait(4);
  EXPECT_LT(Distance(ship->Position(), {1, 2}), 1e-3F);
}

}  // namespace
}  // namespace Korvane::Gushmore
