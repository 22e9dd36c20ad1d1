/*
 * Checks easing curves, tweens, sequences and animator clips by placing a box or a scene object,
 * letting game time run and comparing where it stands. Time moves only through RunFor and Frames,
 * so the positions expected between calls are exact points on a curve. Where no ease is named, the
 * default has covered three quarters of the way at half time.
 */
#include "engine/animation/tween.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/animator.h"
#include "support/engine_test.h"

namespace Korvane::Gushmore {
namespace {

class Tweening : public EngineTest {
 protected:
  // Tied to the box and counting its calls, so a test can tell a callback that ran twice from one
  // that ran once.
  Action Counter() {
    return {_box, [this] { ++_calls; }};
  }

  const Ref<Object> _box = Object::Create("box");
  int _calls = 0;
};

TEST(Easing, EveryEaseRunsFromZeroToOneAlongItsKnownCurve) {
  for (const Ease ease : EnumValues<Ease>()) {
    // Sampled just inside the ends, where special handling of exactly 0 or 1 cannot hide a jump.
    EXPECT_NEAR(Eased(ease, 0.0001F), 0, 0.02) << EnumName(ease);
    EXPECT_NEAR(Eased(ease, 0.9999F), 1, 0.02) << EnumName(ease);
  }
  // InOutQuad at 0.75 is 1 - 2 * 0.25 * 0.25 = 0.875. The Back eases overshoot, so values above 1
  // or below 0 are right.
  const struct {
    Ease ease;
    float share;
    float eased;
  } cases[] = {
      {Ease::OutSine, 0.5F, 0.70711F},    {Ease::InOutQuad, 0.75F, 0.875F},     {Ease::InOutCubic, 0.25F, 0.0625F},
      {Ease::OutQuart, 0.5F, 0.9375F},    {Ease::InQuint, 0.5F, 0.03125F},      {Ease::OutExpo, 0.5F, 0.96875F},
      {Ease::InOutCirc, 0.25F, 0.06699F}, {Ease::OutBack, 0.5F, 1.08770F},      {Ease::InOutBack, 0.25F, -0.09968F},
      {Ease::OutBounce, 0.5F, 0.76563F},  {Ease::InOutBounce, 0.25F, 0.11719F},
  };
  for (const auto& [ease, share, eased] : cases) EXPECT_NEAR(Eased(ease, share), eased, 1e-4) << EnumName(ease);
  EXPECT_FLOAT_EQ(Eased(Ease::Flash, 0.75F, 2), 0.5F);
}

TEST_F(Tweening, TakesItsStartAfterTheDelayAndCompletesOnce) {
  Tween::MoveX(_box, 10, 1).Delay(1).OnComplete(Counter());
  // Moved during the delay, so the tween must start from 2: three quarters of the way to 10 is 8.
  // From 0 it would be 7.5.
  _box->SetPosition({2, 5});
  RunFor(1.5);
  EXPECT_THAT(_box->Position(), IsAt(8, 5));
  RunFor(0.5);
  EXPECT_EQ(_calls, 1);
  RunFor(1);
  EXPECT_EQ(_calls, 1);
}

TEST_F(Tweening, ZeroLengthAppliesAtOnceAndReportsLater) {
  Tween::Scale(_box, 3, 0).OnComplete(Counter());
  EXPECT_THAT(_box->Scale(), IsAt(3, 3));
  EXPECT_EQ(_calls, 0);
  // The finished tween must not apply its 3 again when it reports on the next frame.
  _box->SetScale(5);
  Frames(1);
  EXPECT_EQ(_calls, 1);
  EXPECT_THAT(_box->Scale(), IsAt(5, 5));
}

TEST_F(Tweening, ALoopingSequenceReplaysItsStepsAndCallbacks) {
  // A round takes two seconds: to 4, a flip in no time, then back to 2 while turning. Join runs
  // the turn alongside the second move.
  Tween::Sequence(_box)
      .Append(Tween::MoveX(_box, 4, 1).Ease(Ease::Linear))
      .Append(Tween::ScaleX(_box, -1, 0))
      .Append(Tween::MoveX(_box, 2, 1).Ease(Ease::Linear))
      .Join(Tween::Rotate(_box, 720, 1))
      .AppendCallback(Counter())
      .Loops(Tween::kForever);
  for (int round = 0; round < 2; ++round) {
    RunFor(0.5);
    EXPECT_THAT(_box->Position(), IsAt(2, 0));
    // The flip to -1 must be undone when the next round begins.
    EXPECT_EQ(_box->Scale().x, 1);
    EXPECT_EQ(_calls, round);
    RunFor(1);
    EXPECT_THAT(_box->Position(), IsAt(3, 0));
    EXPECT_EQ(_box->Scale().x, -1);
    // Half a second into the turn, three quarters of 720 is 540.
    EXPECT_NEAR(_box->Rotation(), 540, 0.01);
    RunFor(0.5);
  }
}

TEST_F(Tweening, YoyoReturnsAndAKilledTweenStaysWhereItIs) {
  Tween::Sequence(_box)
      .Append(Tween::MoveY(_box, 4, 1).Ease(Ease::Linear))
      .Loops(2, LoopType::Yoyo)
      .OnComplete(Counter());
  RunFor(1.75);
  Tween::KillAll(_box);
  RunFor(1);
  // One second up and 0.75 seconds back down from 4 leaves y at 1.
  EXPECT_THAT(_box->Position(), IsAt(0, 1));
  EXPECT_EQ(_calls, 0);
}

TEST_F(Tweening, PathsJumpsAndShakesPassWhereTheyShould) {
  Tween::Path(_box, {{3, 0}, {3, 1}}, 1).Ease(Ease::Linear);
  RunFor(0.5);
  // The path is 4 long, so half the time covers 2 units. Equal time for each leg would put the box
  // at the corner.
  EXPECT_THAT(_box->Position(), IsAt(2, 0));
  RunFor(0.5);
  Tween::Jump(_box, {5, 1}, 2, 1, 1);
  RunFor(0.5);
  // Halfway from (3, 1) to (5, 1), raised by the full height of 2.
  EXPECT_THAT(_box->Position(), IsAt(4, 3));
  RunFor(0.5);
  Tween::Shake(_box, {1, 1}, 1);
  RunFor(0.1);
  EXPECT_THAT(_box->Position(), testing::Not(IsAt(5, 1)));
  RunFor(1);
  EXPECT_THAT(_box->Position(), IsAt(5, 1));

  _box->SetRotation(30);
  Tween::ShakeRotation(_box, 2, 1);
  float widest = 0;
  for (int frame = 0; frame < 60; ++frame) {
    Frames(1);
    widest = std::max(widest, std::abs(_box->Rotation() - 30));
  }
  EXPECT_GT(widest, 0.5F);
  EXPECT_LE(widest, 2);
  // Runs a little past the end, so that the shake has surely put the angle back.
  RunFor(0.1);
  EXPECT_FLOAT_EQ(_box->Rotation(), 30);
  EXPECT_THAT(_box->Position(), IsAt(5, 1)) << "only the angle rocks";
}

TEST_F(Tweening, AShakeScattersAsFarAsItIsAllowed) {
  // Sampled where each shake peaks: 6 a second at 60 frames a second.
  const auto turns = [this](float scatterDegrees) {
    std::vector<Vec2> peaks;
    Tween::Shake(_box, {1, 1}, 1, 6, scatterDegrees);
    for (int shake = 0; shake < 5; ++shake) {
      // 60 frames divided by 6 shakes makes 10 frames from peak to peak.
      Frames(10);
      peaks.push_back(_box->Position());
    }
    // Lets the shake finish, so that the next call starts with the box at the origin again.
    // Positions serve as offsets only because it rests there.
    RunFor(0.5);
    float widest = 0;
    for (std::size_t index = 1; index < peaks.size(); ++index) {
      const Vec2 a = peaks[index - 1], b = peaks[index];
      // The cross product over both lengths is the sine of the angle between two peaks. It is 0
      // when the second lies straight opposite the first.
      const float sine = (a.x * b.y - a.y * b.x) / (a.Length() * b.Length());
      widest = std::max(widest, std::abs(sine));
    }
    return widest;
  };
  EXPECT_LT(turns(0), 0.001F) << "each shake heads straight back";
  EXPECT_GT(turns(180), 0.3F);
}

TEST_F(Tweening, CurvesBendTurnsGoRoundAndKillingATargetStopsAllOfIt) {
  Tween::Path(_box, {{1, 1}, {2, 0}, {3, 1}}, 1, PathType::CatmullRom).Ease(Ease::Linear);
  RunFor(1.0 / 6);
  // In the middle of the first leg a straight path would have y equal to x, and the curve bulges
  // above that.
  EXPECT_GT(_box->Position().y, _box->Position().x + 0.05F);
  RunFor(0.5);
  EXPECT_NEAR(Distance(_box->Position(), {2, 0}), 0, 0.01);
  RunFor(1.0 / 3);
  EXPECT_THAT(_box->Position(), IsAt(3, 1));

  Tween::Rotate(_box, 810, 1).Ease(Ease::Linear);
  Tween::MoveX(_box, 1, 1).Ease(Curve({{0, 0}, {0.5F, 1.5F}, {1, 1}}));
  RunFor(0.5);
  // Half of 810, so the box makes whole turns and does not take the shortest way to the same
  // angle.
  EXPECT_FLOAT_EQ(_box->Rotation(), 405);
  // The curve gives 1.5 at half time: 3 + (1 - 3) * 1.5 is 0, beyond the target of 1.
  EXPECT_THAT(_box->Position(), IsAt(0, 1));
  Tween::KillAll(_box);
  RunFor(1);
  EXPECT_FLOAT_EQ(_box->Rotation(), 405);
  EXPECT_THAT(_box->Position(), IsAt(0, 1));
}

TEST_F(Tweening, AClipMovesFromTheRestPoseAndHandsOverToTheNext) {
  LoadScene(R"(<object name="pump"><object name="arm" at="1 1"/>
    <Animator play="hop">
      <clip name="hop" seconds="1" next="turn"><track target="#arm" ease="Linear" y="0:0 1:2"/></clip>
      <clip name="turn" seconds="2" loop="true"><track target="#arm" ease="Linear" rotation="0:0 2:90"/></clip>
    </Animator></object>)");
  RunFor(0.5);
  // The track's y is added to the rest position: 1 + 1 is 2.
  EXPECT_THAT(Named("arm")->Position(), IsAt(1, 2));
  RunFor(1);
  // Half a second into the second clip, which does not move the arm, so it is back at its rest
  // position.
  EXPECT_THAT(Named("arm")->Position(), IsAt(1, 1));
  Named<Animator>("pump")->SetSpeed(0);
  // The clip loops every 2 seconds, so 3 means 1 second in, half of the 90 degrees. At speed 0 the
  // wait below changes nothing.
  Named<Animator>("pump")->SetClipTime(3);
  RunFor(1);
  EXPECT_FLOAT_EQ(Named("arm")->Rotation(), 45);
}

}  // namespace
}  // namespace Korvane::Gushmore
