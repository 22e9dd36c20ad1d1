/*
 * Runs small scenes written as inline markup and checks where their scenery animations have got to
 * at chosen moments. LoadScene builds the objects, RunFor moves the scene on by some seconds, and
 * Named fetches an object or its component for the checks. Within one scene the RunFor calls add
 * up, so an expectation belongs to the total time since LoadScene, and changing one wait shifts
 * the later ones. The expected places follow from the offsets, durations and delays given in the
 * markup.
 */
#include <algorithm>
#include <cmath>
#include <set>
#include <utility>

#include "engine/animation/animator.h"
#include "engine/render/line.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scenes.h"
#include "support/engine_test.h"

namespace Korvane::Gushmore {
namespace {

using Scenery = EngineTest;

TEST_F(Scenery, TravellersKeepTheirTimetables) {
  struct Stop {
    const char* script;
    double seconds;
    Vec2 place;
    // Expected horizontal scale: -1 is a mirrored object, and rows that leave it out expect 1.
    float facing = 1;
  };
  // Places are worked out from the start at (1, 1). MovementAnim waits 1 second and then moves
  // sideways for 4, so at 5 seconds x is 1 + 2 = 3, while y is back at 1. The two MarsShuttle rows
  // catch one flight at its top, 1 + 6 = 7, and later at its startY of -2.
  const Stop stops[] = {
      {R"(UnderwaterSubmarine offsetY="2" duration="3")", 9, {1, 3}},
      {R"(AsteroidBarrelAnim offset="2" duration="3")", 6, {1, 1}},
      {R"(HorizontalMovementAnim horizontalOffset="-2" duration="3")", 3, {-1, 1}},
      {R"(MovementAnim horizontalOffset="2" verticalOffset="1" durationHorizontal="4" durationVertical="2" delayAnim="1")",
       5,
       {3, 1}},
      {"CarOnAnim", 2.5, {0.9F, 0.97F}},
      {R"(RiverAnimationController xShift="5")", 10, {2, 1}},
      {R"(CircularMotionAnim radius="2")", 1.25, {1, 3}},
      {R"(BoatAnim duration="10")", 35, {-2.5F, -1}},
      {R"(YachtAnimScript duration="10")", 15, {3.15F, -4.6F}, -1},
      {R"(YachtAnimScript duration="10")", 25, {3, -1.8F}},
      {R"(HelicopterAnimScript duration="10")", 35, {0, -0.5F}, -1},
      {"SiberiaBirdOneAnim", 70 + 20, {-3.05F, 2.1F}, -1},
      {"DesertBirdTwoAnim", 34, {2.45F, 2.6F}},
      {"DesertBirdThreeAnim", 10, {2.45F, 4.6F}, -1},
      {R"(WarAnimations type="TANK")", 12, {3, 1}},
      {R"(MarsShuttle height="6" duration="2" minDelay="5" startY="-2" secondsToWait="3")", 9, {1, 7}},
      {R"(MarsShuttle height="6" duration="2" minDelay="5" startY="-2" secondsToWait="3")", 30, {1, -2}},
  };
  for (const Stop& stop : stops) {
    SCOPED_TRACE(stop.script);
    // Each row loads its own scene, so its seconds count from zero and not from the row before.
    LoadScene(Format(R"(<object name="it" at="1 1"><{}/></object>)", stop.script));
    RunFor(stop.seconds);
    EXPECT_LT(Distance(Named("it")->Position(), stop.place), 0.06F);
    EXPECT_EQ(Named("it")->Scale().x, stop.facing);
  }
}

TEST_F(Scenery, CloudsAndJellyfishStartOver) {
  LoadScene(
      R"(<object name="cloud" at="5 0"><SpriteRenderer sprite="locations/island/cloud"/><CloudAnimScript/></object>
               <object name="jellyfish"><UnderwaterJellyFishController maxY="1"/></object>)");
  float highest = 0;
  // Height is sampled once a second, so highest is the greatest sample and not the exact peak. It
  // has to pass maxY, which is 1, yet stay below 1.5, which a jellyfish that kept rising would not
  // do.
  for (int second = 0; second < 20; ++second) {
    RunFor(1);
    highest = std::max(highest, Named("jellyfish")->Position().y);
  }
  EXPECT_GT(highest, 1);
  EXPECT_LT(highest, 1.5F);
  EXPECT_LT(Named("cloud")->Position().x, 0);
}

TEST_F(Scenery, WholeNumberDrawsReachTheirUpperBound) {
  LoadScene(R"(<object name="jellyfish"><UnderwaterJellyFishController maxY="1000"/></object>)");
  std::set<int> tilts;
  // The tilt is rounded to whole degrees and gathered in a set, so repeated draws do no harm. The
  // comparison below is exact: it fails if 107 or 116 (tilts -17 and -26) never comes up, and also
  // if a value beyond them does.
  for (int second = 0; second < 600; ++second) {
    RunFor(1);
    tilts.insert(static_cast<int>(std::lround(Named("jellyfish")->Rotation())));
  }
  // Strokes leave at 107 to 116 degrees, and the tilt is 90 less than the stroke's angle.
  EXPECT_EQ(tilts, (std::set<int>{-26, -25, -24, -23, -22, -21, -20, -19, -18, -17}));
}

TEST_F(Scenery, RocketHidesBetweenFlightsAndTurnsRound) {
  LoadScene(R"(<object name="a" at="-2 0"/><object name="b" at="2 3"/>
               <object name="rocket"><RocketAnim startPoint="#a" endPoint="#b" duration="2" delay="5"/></object>)");
  // Three seconds is past the 2-second flight and inside the pause: the rocket stands at b,
  // transparent and already mirrored for the next flight. At 6 seconds in total it is visible
  // again, and at 8 it is back at a.
  RunFor(3);
  EXPECT_THAT(Named("rocket")->Position(), IsAt(2, 3));
  EXPECT_EQ(Named("rocket")->Alpha(), 0);
  EXPECT_EQ(Named("rocket")->Scale().x, -1);
  RunFor(3);
  EXPECT_EQ(Named("rocket")->Alpha(), 1);
  EXPECT_EQ(Named("rocket")->Scale().x, 1);
  RunFor(2);
  EXPECT_THAT(Named("rocket")->Position(), IsAt(-2, 0));
}

TEST_F(Scenery, CityHelicopterRunsItsEngineOnlyInFlight) {
  LoadScene(R"(<object name="far" at="3 3"/>
    <object name="pad" at="1 0">
      <HelicopterBigCityAnim helicopter="#craft" smallPropeller="#tail" bigPropellerAnimator="#craft"
                             firstPoint="#far" secondPoint="#far" thirdPoint="#far" fourthPoint="#far"/>
      <object name="craft"><Animator><clip name="Fly" loop="true"/></Animator><object name="tail"/></object>
    </object>)");
  // The four points name one object, so the place expected here does not depend on which of them
  // the craft is heading for. After 51 seconds in total it is back on its pad at (1, 0) with the
  // clip stopped.
  RunFor(20);
  EXPECT_THAT(Named("craft")->Position(), IsAt(3, 3));
  EXPECT_EQ(Named("craft")->Scale().x, -1);
  EXPECT_TRUE(Named<Animator>("craft")->IsPlaying());
  RunFor(31);
  EXPECT_THAT(Named("craft")->Position(), IsAt(1, 0));
  EXPECT_FALSE(Named<Animator>("craft")->IsPlaying());
}

TEST_F(Scenery, GunReloadsForEveryShot) {
  LoadScene(R"(<object name="gun"><WarAnimations type="LIQUIDATE" gun="#gun" bullet="#bullet"/></object>
               <object name="bullet" at="1 0"><SpriteRenderer/></object>)");
  RunFor(7.5);
  EXPECT_THAT(Named("bullet")->Position(), IsAt(5, 0.2));
  // At 12.4 seconds in total the bullet has to be back at its start and visible again, ready for
  // another shot.
  RunFor(4.9);
  EXPECT_THAT(Named("bullet")->Position(), IsAt(1, 0));
  EXPECT_GT(Named<SpriteRenderer>("bullet")->Alpha(), 0.5F);
}

TEST_F(Scenery, OneVentAtATimePuffsForTwoSecondsInTwelve) {
  LoadScene(R"(<object name="vents"><BlobRandomizer particleSystems="#a #b"/></object>
               <object name="a" active="false"><Particles sprite="kit/puff"/></object>
               <object name="b" active="false"><Particles sprite="kit/puff"/></object>)");
  // The waits add up to checks at 9.5, 10.5, 12.5 and 22.5 seconds. Either vent may be the one
  // chosen, so the sum of the two active flags is compared and not a particular vent.
  for (const auto& [seconds, puffing] : {std::pair{9.5, 0}, {1, 1}, {2, 0}, {10, 1}}) {
    RunFor(seconds);
    EXPECT_EQ(Named("a")->IsActive() + Named("b")->IsActive(), puffing);
  }
}

TEST_F(Scenery, AStandInReplacesThePicturesOfAStartedAnimator) {
  LoadScene(R"(<object name="actor"><SpriteRenderer/><Animator><clip name="go" loop="true"/></Animator></object>
    <object name="double" active="false"/>
    <object name="cue"><StartNextAnimation playAnimationName="go" animators="#actor" animatedDuringGame="#double"/></object>)");
  RunFor(0.1);
  // The actor's animator goes on playing while only its picture is switched off, and the double is
  // shown in its place.
  EXPECT_TRUE(Named<Animator>("actor")->IsPlaying());
  EXPECT_FALSE(Named<SpriteRenderer>("actor")->IsEnabled());
  EXPECT_TRUE(Named("double")->IsActive());
}

TEST_F(Scenery, ARemovedIslandIsGoneBeforeItIsSeen) {
  LoadScene(R"(<object name="island"><IslandRemover/></object>)");
  RunFor(0.1);
  EXPECT_FALSE(Scenes::FindNamed("island"));
}

TEST_F(Scenery, GraphScrollsLeft) {
  LoadScene(R"(<object name="graph"><Line points="0 0, 1 0, 2 0"/><BackgroundAnims isGraph="true"/></object>)");
  // The height is read after loading, when the 0 from the markup has already been replaced. Later
  // the middle point has this height at an unchanged x of 1: the heights move one point to the
  // left, and the points themselves stay where they are.
  const float last = Named<Line>("graph")->Points()[2].y;
  RunFor(1.5);
  EXPECT_THAT(Named<Line>("graph")->Points()[1], IsAt(1, last));
  EXPECT_NEAR(last, -1.5F, 0.3F);
}

}  // namespace
}  // namespace Korvane::Gushmore
