/*
 * Loads small scenes described in markup, drives them with simulated frames and pointer input, and
 * checks where movers, scalers, bars and pressable things stand at chosen moments. Objects are
 * found again by the names in the markup. Many checks come in pairs, one in the middle of an
 * effect and one after it, since an effect that jumps straight to its end would pass the second
 * alone. Coordinates of taps and strokes are measured from the middle of the screen.
 */
#include "support/touch_test.h"
#include "ui/buttons/cross_toggle_button.h"
#include "ui/buttons/items_slider.h"
#include "ui/buttons/sprite_swap_2d_button.h"
#include "ui/buttons/tint_2d_button.h"
#include "ui/effects/game_moving_object.h"
#include "ui/effects/game_scaling_object.h"
#include "ui/effects/light.h"
#include "ui/effects/resize_progress_bar.h"
#include "ui/effects/yo_yo_effect.h"
#include "ui/gestures/physics_2d_click_detector.h"
#include "ui/gestures/swipe_detector.h"

namespace Korvane::Gushmore {
namespace {

using testing::ElementsAre;

class EffectsTest : public TouchTest, public Tracked {};

TEST_F(EffectsTest, AMoverEasesFollowsItsTargetAndReportsOnce) {
  LoadScene(R"(<object name="mover"><GameMovingObject/></object><object name="goal"/>)");
  const auto mover = Named<GameMovingObject>("mover");
  int arrivals = 0;
  // The three moves below share this handler and together report a single arrival.
  const ProgressGameObject::CompleteHandler arrive(this, [&] { ++arrivals; });
  mover->SetInterpolator(AccelerateInterpolator);
  mover->Move({}, {4, 0}, arrive);
  // The mover starts slowly, so after 0.3 seconds it has covered 1 of its 4 units.
  RunFor(0.3);
  EXPECT_THAT(Named("mover")->Position(), IsAt(1, 0));

  mover->Move({}, {0, 5}, Named("goal"), arrive);
  // The goal is moved after the start. The mover must end where the goal is then, not at the 0, 5
  // it was given.
  Named("goal")->SetPosition({2, 2});
  RunFor(1);
  EXPECT_THAT(Named("mover")->Position(), IsAt(2, 2));

  // With no duration the move is complete inside the call, so the position is checked before any
  // frame.
  mover->SetDuration(0);
  mover->Move({}, {4, 0}, arrive);
  EXPECT_THAT(Named("mover")->Position(), IsAt(4, 0));
  Frames(2);
  EXPECT_EQ(arrivals, 1);
}

TEST_F(EffectsTest, ABarShrinksTowardsItsSide) {
  // At a quarter, the 200 wide bar is 50 wide. Keeping its left edge means moving the centre by
  // half of the lost 150, which is 75. For the 40 high bar the same sum gives 15.
  const std::pair<const char*, Vec2> cases[] = {
      {"Left", {-75, 0}}, {"Right", {75, 0}}, {"Top", {0, 15}}, {"Bot", {0, -15}}};
  for (const auto& [side, centre] : cases) {
    LoadCanvas(Format(
        R"(<object name="bar" size="200 40"><Image/><ResizeProgressBar progressImage="#." direction="{0}"/></object>)",
        side));
    Named<ResizeProgressBar>("bar")->SetProgress(0.25F);
    EXPECT_EQ(Named("bar")->LocalPosition(), centre);
    // Progress above 1 is held at 1, so the bar does not outgrow its full size.
    Named<ResizeProgressBar>("bar")->SetProgress(1.7F);
    EXPECT_THAT(Named("bar")->Size(), IsAt(200, 40));
  }
}

TEST_F(EffectsTest, AYoYoBobsUntilClickedAndThenRests) {
  LoadCanvas(
      R"(<object name="gift" size="200 200"><Button/><YoYoEffect amplitude="0.2" duration="1" maxScale="2"/></object>)");
  Named<YoYoEffect>("gift")->DisableByClick();
  // One way lasts a second, so after three the object has gone up, down and up again and stands at
  // its full 0.2.
  RunFor(3);
  EXPECT_NEAR(Named("gift")->Position().y, 0.2, 0.01);
  Tap({});
  RunFor(0.5);
  EXPECT_THAT(Named("gift")->Position(), IsAt(0, 0));
  EXPECT_THAT(Named("gift")->Scale(), IsAt(1, 1));
}

TEST_F(EffectsTest, PressedThingsShrinkAndComeBack) {
  // The second entry names the object that shrinks: the children variant scales the face and not
  // the button itself.
  const std::tuple<const char*, const char*, float> cases[] = {
      {"<Button/><ScaleTouchButton/>", "button", 0.9F},
      {"<ScaleChildrenTouchButton/>", "face", 0.8F},
      {"<SpriteButton/>", "button", 0.9F},
      // Switched off, it gives way neither itself nor by the button's own sinking.
      {R"(<Button/><ScaleTouchButton enabled="false"/>)", "button", 1}};
  for (const auto& [components, part, scale] : cases) {
    LoadCanvas(Format(R"(<object name="button" size="200 200">{0}<object name="face"/></object>)", components));
    Down({});
    RunFor(0.2);
    EXPECT_THAT(Named(part)->Scale(), IsAt(scale, scale)) << components;
    Up();
    RunFor(0.2);
    EXPECT_THAT(Named(part)->Scale(), IsAt(1, 1)) << components;
  }
}

TEST_F(EffectsTest, APushButtonDipsOverItsBaseAndReturnsAfterQuickClicks) {
  LoadScene(R"(<object name="knob" size="2 2"><SpriteRenderer sprite="kit/knob"/>
      <SpriteSwap2DButton basement="#base"/><object name="base"/></object>)");
  int clicks = 0;
  Named<SpriteSwap2DButton>("knob")->OnClick.Add(this, [&] { ++clicks; });
  Tap({});
  // The second tap lands while the knob is already dipping. It must still return to its first
  // height, not to the one it had when tapped again.
  Tap({});
  RunFor(0.1);
  EXPECT_LT(Named("knob")->Position().y, -0.1F);
  // The base is a child of the knob, so it would sink along unless the dip were offset for it.
  EXPECT_THAT(Named("base")->Position(), IsAt(0, 0));
  RunFor(0.3);
  EXPECT_THAT(Named("knob")->Position(), IsAt(0, 0));
  EXPECT_EQ(clicks, 2);
}

TEST_F(EffectsTest, AClickFlipsAToggleAndSlidesItemsOut) {
  // The cross plays two parts: the toggle switches it off when checked, and the slider moves it
  // between 0 and its authored 300.
  LoadCanvas(R"(<object name="cross" at="0 300"/><use template="kit/button">
      <CrossToggleButton crossObject="#cross"/><ItemsSlider button="#." items="#cross"/></use>)");
  std::vector<bool> states;
  Named<ToggleButton>("button")->OnCheckChanged.Add(this, [&](bool checked) { states.push_back(checked); });
  // Setting the state from code is reported too, which is why false comes first in the list.
  Named<ToggleButton>("button")->SetIsChecked(false);
  EXPECT_THAT(Named("cross")->AnchoredPosition(), IsAt(0, 0));
  Tap({});
  RunFor(0.3);
  EXPECT_THAT(states, ElementsAre(false, true));
  EXPECT_FALSE(Named("cross")->IsActive());
  EXPECT_THAT(Named("cross")->AnchoredPosition(), IsAt(0, 300));
}

TEST_F(EffectsTest, OnlyALongAndClearSwipeCounts) {
  LoadScene(R"(<object name="detector"><SwipeDetector/></object>)");
  std::vector<SwipeDirection> swipes;
  Named<SwipeDetector>("detector")->OnSwipe.Add(this, [&](SwipeDirection direction) { swipes.push_back(direction); });
  // Six strokes give four swipes. Three of them lead to the right, one 140 long, one an even
  // diagonal and one with a slight rise, and just one of these is counted.
  for (const Vec2 way : {Vec2{20, 200}, {0, -200}, {140, 0}, {200, 200}, {200, 50}, {-200, 0}}) {
    Down({});
    Move(way);
    Up();
  }

  EXPECT_THAT(swipes,
              ElementsAre(SwipeDirection::Up, SwipeDirection::Down, SwipeDirection::Right, SwipeDirection::Left));
}

TEST_F(EffectsTest, AScalerPassesNearItsMiddleScale) {
  LoadScene(R"(<object name="prize"><GameScalingObject/></object>)");
  // The scale starts at 0, is drawn towards 4 and ends at 2. A quadratic curve gives 0.5 × 4 +
  // 0.25 × 2 = 2.5 at its halfway point, so the middle value is approached but not reached.
  Named<GameScalingObject>("prize")->Scale({0, 0}, {4, 4}, {2, 2}, nullptr);
  RunFor(0.3);
  EXPECT_THAT(Named("prize")->Scale(), IsAt(2.5, 2.5));
  RunFor(0.5);
  EXPECT_THAT(Named("prize")->Scale(), IsAt(2, 2));
}

TEST_F(EffectsTest, ALightPulsesBothItsRays) {
  LoadScene(R"(<object name="light"><Light rays1="#a" rays2="#b"/>
      <object name="a"><SpriteRenderer sprite="kit/glow"/></object>
      <object name="b"><SpriteRenderer sprite="kit/glow"/></object></object>)");
  // Samples 0.4 seconds apart find the rays faint, bright and faint again, and both must keep
  // step.
  for (const float alpha : {0.5F, 1.0F, 0.5F}) {
    RunFor(0.4);
    for (const char* rays : {"a", "b"}) EXPECT_NEAR(Named<Graphic>(rays)->GetColor().a, alpha, 0.1) << rays;
  }
}

TEST_F(EffectsTest, ATintedButtonHasItsColourOnlyWhilePressed) {
  LoadScene(R"(<object name="knob" size="2 2"><SpriteRenderer sprite="kit/knob"/>
      <Tint2DButton pressedColor="gold"/></object>)");
  const Color normal = Named<Graphic>("knob")->GetColor();
  Down({});
  // The colour changes with the press itself, since no frame has passed yet.
  EXPECT_NE(Named<Graphic>("knob")->GetColor(), normal);
  Up();
  EXPECT_EQ(Named<Graphic>("knob")->GetColor(), normal);
}

TEST_F(EffectsTest, ClicksCountOnlyWithinAColliderOrOnOpaquePixels) {
  for (const char* shape :
       {R"(<CircleCollider radius="1"/>)", R"(<Image sprite="icons/money"/><OpaqueClickButton/>)"}) {
    LoadScene(Format(R"(<object name="coin" size="2 2">{0}<Physics2DClickDetector/></object>)", shape));
    int clicks = 0;
    Named<Physics2DClickDetector>("coin")->OnClick.Add(this, [&] { ++clicks; });
    // This tap goes towards a corner of the square, where there is neither collider nor opaque
    // pixel, and must not count.
    Tap({95, 95});
    EXPECT_EQ(clicks, 0) << shape;
    Tap({});
    EXPECT_EQ(clicks, 1) << shape;
  }
}

}  // namespace
}  // namespace Korvane::Gushmore
