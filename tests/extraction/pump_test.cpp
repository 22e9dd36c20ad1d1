/*
 * Plays the pump in a running scene with simulated fingers and measures what it pays. Most tests
 * start with a given pump, act by touching, shaking or waiting, and compare the oil earned
 * meanwhile with the worth of a drop. Changing the pump builds a new view, so several tests look
 * at what has to survive the change, such as reports and the automatic bonus, and what must not,
 * such as loops and drops in flight. The waits belong to the rules under test: stroke gaps, repeat
 * rates and the rest before the combo runs back.
 */
#include "support/pump_test.h"

#include <algorithm>
#include <cmath>

#include "casino/pump_prizes/pump_prize.h"
#include "core/extensions/game_extension_utils.h"
#include "core/premium/prem_purchase_utils.h"
#include "core/sessions/constants.h"
#include "engine/content/content.h"
#include "extraction/combo/combo_progress_bar.h"
#include "extraction/drops/flying_diamond_anim.h"
#include "extraction/machine_views/auto_machine_view.h"
#include "extraction/machine_views/click_swipe_machine.h"
#include "extraction/machine_views/swipe_machine_view.h"
#include "extraction/machines/machines_container.h"
#include "extraction/upgrades/location_upgrade_utils.h"
#include "extraction/upgrades/machine_upgrade_utils.h"
#include "locations/table/location_utils.h"
#include "progression/bonuses/bonuses_utils.h"
#include "tutorial/controller/tutorial_controller.h"
#include "tutorial/model/tutorial_utils.h"

namespace Korvane::Gushmore {
namespace {

// Worked out anew at each call, so it follows the active pump and its upgrades. Take it before a
// change if the old worth is needed.
double PerDrop() { return std::trunc(MachineUtils::GetMachineExtraction()); }

// Works as a preparation for the scene and also in the middle of one, where the next drop already
// pays more.
void HireWorkers() { MachineUpgradeUtils::AppendUpgrades(MachineUpgradeType::PUMP_WORKER, 21); }

// For tests that count prizes or objects exactly and cannot have random ones among them. The
// rubies of a full combo still come.
void WithoutPrizes() { TutorialUtils::SetFinished(TUTOR_BRANCH::MAIN, TUTOR_NAME_ID::MEET_WITH_COMBO_BAR, false); }

Ref<Object> NewHand() { return Template("extraction/hand").Instantiate(); }

// The share of the bar that is filled, from 0 to 1, taken from the width on screen. The constant
// has to match the template's full width.
float FillOf(const ComboProgressBar& bar) {
  constexpr float kFullWidth = 428;
  return bar.GetObject()->Find("fill")->LocalRect().Size().x / kFullWidth;
}

TEST_F(PumpTest, EveryPumpYieldsItsOilByItsOwnInput) {
  PlayWith(MachineType::NORMAL, HireWorkers);
  const double plain = MachineUtils::GetMachineExtraction();
  // A pump without a branch of its own below is simply stroked. This count makes whoever adds one
  // decide which input it needs.
  ASSERT_EQ(MachinesContainer::GetAll().size(), 20U);
  for (const Machine& machine : MachinesContainer::GetAll()) {
    SCOPED_TRACE(EnumName(machine.type));
    Equip(machine.type);
    const double earned = Earned([&] {
      if (machine.type == MachineType::ACCELEROMETER) {
        Shake();
      } else if (machine.type == MachineType::CLICK) {
        Tap(OnPump());
      } else if (machine.type == MachineType::AUTO) {
        Tap("pump_switch");
      } else if (machine.type == MachineType::FINGER) {
        Down(OnPump());
        // Long enough for one drop but too short for a second: a hold of 0.1 seconds gives none
        // and one of a full second gives five.
        Wait(0.3);
        Up();
      } else if (machine.type == MachineType::CHRISTMAS) {
        Drag(OnPump(), OnPump(1), 0.3);
      } else {
        Stroke();
      }
      // Leaves time for the drop to pay while the earnings are still being measured.
      Wait(0.3);
    });
    // The fraction is cut after all factors are multiplied, as cutting the plain yield first could
    // lose oil. The Christmas pump drops twice in one drag, but its label shows a single drop.
    const double perDrop = std::trunc(plain * machine.extractionMultiplier * machine.dropMultiplier);
    EXPECT_EQ(earned, machine.type == MachineType::CHRISTMAS ? 2 * perDrop : perDrop);
    EXPECT_TRUE(Shows(Format("+{0}", perDrop)));
  }
}

TEST_F(PumpTest, AStrokeDropsOnceAndTheLeverFollowsTheFinger) {
  PlayWith(MachineType::NORMAL);
  // Moves the finger without lifting it, so the calls below are one continuous touch.
  const auto pullTo = [this](float way) {
    return Earned([&] {
      Move(OnPump(way));
      Wait(0.2);
    });
  };
  const Ref<Object> lever = Pump().GetObject()->Find("lever");
  const float rest = lever->Rotation();
  Down(OnPump());
  EXPECT_EQ(pullTo(0.2F), 0);
  EXPECT_EQ(pullTo(0.6F), PerDrop());
  EXPECT_NEAR(lever->Rotation(), rest + 38, 1);
  // Going back to 0.3 does not arm the lever again, while going back to 0.2 does, as the next line
  // shows. Without that gap a trembling finger would earn drops.
  EXPECT_EQ(pullTo(0.3F) + pullTo(0.6F), 0);
  EXPECT_EQ(pullTo(0.2F) + pullTo(0.6F), PerDrop());
  EXPECT_EQ(Earned([this] {
              // Two full strokes with no time between them. The lever's travel would allow both,
              // so it is the minimum gap that stops the second.
              for (const float way : {0.0F, 0.6F, 0.0F, 0.6F}) Move(OnPump(way));
            }),
            PerDrop())
      << "the second stroke comes too soon";
  Up();
  Wait(0.15);
  EXPECT_EQ(lever->Rotation(), rest);

  // Has to be read before hiring, because PerDrop would already include the new workers
  // afterwards.
  const double before = PerDrop();
  HireWorkers();
  EXPECT_GT(Earned([this] { Stroke(); }), before);
}

TEST_F(PumpTest, ADoublePumpsButtonCountsItsFactorAgain) {
  PlayWith(MachineType::GOLD_DOUBLE);
  EXPECT_EQ(Earned([this] { Tap("pump_button"); }), 2 * PerDrop());
  Wait(0.2);
  // Finger 1 holds the button while finger 0 strokes, and the stroke then pays double as well.
  Down(Controls("pump_button").at(0).at, 1);
  Wait(0.2);
  EXPECT_EQ(Earned([this] { Stroke(); }), 2 * PerDrop());
  Up(1);
  Wait(1);

  Down(OnPump());
  Move(OnPump(0.05F));
  // A way of 0.2 is too short for a drop when the normal pump is pulled slowly. Here no time
  // passes between the moves, so the speed makes the drop.
  EXPECT_EQ(Earned([this] { Move(OnPump(0.2F)); }), PerDrop()) << "a brisk pull";
}

TEST_F(PumpTest, TheHeldPumpWaitsThenRepeatsUntilReleased) {
  PlayWith(MachineType::FINGER);
  const auto hold = [this](double seconds) {
    return Earned([&] {
      Down(OnPump());
      Wait(seconds);
      Up();
      // The wait after the release lies inside the measurement, so a repeat that ran on would show
      // up as extra drops.
      Wait(1);
    });
  };
  EXPECT_EQ(hold(0.1), 0);
  EXPECT_EQ(hold(1), 5 * PerDrop());
}

TEST_F(PumpTest, TheAutomaticPumpKeepsOneLoopWhichEndsWithIt) {
  PlayWith(MachineType::AUTO);
  Tap("pump_switch");
  EXPECT_EQ(Earned([this] { Tap("pump_switch"); }), PerDrop()) << "switching off drops at once";
  Tap("pump_switch");
  Wait(0.2);
  // One drop each half second makes ten in five seconds. A second loop left over from switching
  // off and on would make it twenty.
  EXPECT_EQ(Earned([this] { Wait(5); }), 10 * PerDrop());

  The<AutoMachineView>().AutoBonusOn();
  EXPECT_FALSE(CanTap("pump_switch"));
  The<AutoMachineView>().AutoBonusOff();
  Tap("pump_switch");
  Tap("pump_switch");
  // The pump is replaced straight after the taps, so a loop or a delayed drop that outlived it
  // would pay during the two seconds measured next.
  Equip(MachineType::NORMAL);
  EXPECT_EQ(Earned([this] { Wait(2); }), 0);
}

TEST_F(PumpTest, TheTwoFingerLeverNeedsBothFingersGoingDown) {
  PlayWith(MachineType::NORMAL);
  // Switched off so that the scene's own pump does not react to the touches meant for the lever.
  Pump().SetActive(false);
  const auto view = Template("machines/styles/two_fingers").Instantiate<MachineView>();
  view->GetObject()->SetPosition({0, -3});
  // The new view needs its frames before the positions of its handles can be read.
  Frames();
  const Vec2 left = Controls("left_handle").at(0).at;
  const Vec2 right = Controls("right_handle").at(0).at;
  Down(left, 0);
  // Positive y is down here. First the left finger moves alone, then the right one goes up, and
  // neither may move the lever.
  Move(left + Vec2{0, 20}, 0);
  Down(right, 1);
  Move(right - Vec2{0, 20}, 1);
  Move(left + Vec2{0, 25}, 0);
  EXPECT_EQ(view->Progress(), 0);
  // Now both fingers are below where they started, and the next move of the left one brings the
  // lever to half its way.
  Move(right + Vec2{0, 20}, 1);
  Move(left + Vec2{0, 30}, 0);
  EXPECT_NEAR(view->Progress(), 0.5, 0.01);
}

TEST_F(PumpTest, OfTwoQuickChangesOnlyTheLastPumpIsPlaced) {
  PlayWith(MachineType::NORMAL);
  // Leaves a drop in flight when the pump changes, which is what the last check is about.
  Stroke();
  MachineUtils::SetActiveMachine(MachineType::GOLD);
  Equip(MachineType::CLICK);
  Wait(3);
  ASSERT_EQ(Scenes::FindAll<MachineView>().size(), 1U);
  EXPECT_EQ(The<MachineView>().GetObject()->Name(), "click");
  // Search::All also finds a bar that is hidden, as it is before the first stroke, so a leftover
  // bar would be counted.
  EXPECT_EQ(Scenes::FindAll<ComboProgressBar>(Search::All).size(), 1U);
  EXPECT_TRUE(Scenes::FindAll<DropItem>(Search::All).empty()) << "the old pump's drop joined the new pool";
}

TEST_F(PumpTest, HintHandsTakeThePumpOverAndGiveItBack) {
  PlayWith(MachineType::NORMAL);
  for (const auto& [type, control] : {std::pair{MachineType::NORMAL, "handle"},
                                      {MachineType::CLICK, "click"},
                                      {MachineType::FINGER, "finger"},
                                      {MachineType::NORMAL_DOUBLE, "pump_button"}}) {
    SCOPED_TRACE(control);
    Equip(type);
    The<MachineView>().PlayFingerAnim(NewHand(), nullptr, NewHand(), 0.2F);
    Wait(0.5);
    EXPECT_FALSE(CanTap(control));
    The<MachineView>().StopFingerAnim();
    EXPECT_TRUE(CanTap(control));
    // The hands were handed over to the pump, so stopping has to remove them as well.
    EXPECT_FALSE(The<MachineView>().GetObject()->Find("hand"));
  }

  Equip(MachineType::NORMAL);
  The<SwipeMachineView>().PlayFingerSwipeAnim(NewHand(), NewHand(), 0.3F);
  // The hand's strokes are a show: two drops appear, but no oil is paid.
  EXPECT_EQ(Earned([this] { Wait(2); }), 0);
  EXPECT_EQ(Scenes::FindAll<DropItem>().size(), 2U);
  EXPECT_TRUE(CanTap("handle"));
}

TEST_F(PumpTest, WithoutATutorialThePumpGivesNothingByHand) {
  PlayWith(MachineType::CLICK);
  // Kept so that it can be published again below. Starting with the click pump makes the next
  // Equip a real change, which builds a pump while no tutorial is published.
  const Ref<TutorialController> tutorial = Context::Find<TutorialController>();
  Context::Publish<TutorialController>(nullptr);
  Equip(MachineType::NORMAL);
  Context::Publish(&*tutorial);
  EXPECT_EQ(Earned([this] { Stroke(); }), 0) << "the pump takes its tutorial when it starts";
  // A new pump finds the tutorial that is back by now, so this one pays again.
  Equip(MachineType::CLICK);
  EXPECT_GT(Earned([this] { Tap("click"); }), 0);
}

TEST_F(PumpTest, OnlyTheSceneCalledLoadingKeepsWhatAPumpDoesWhenItIsSwitchedOff) {
  // A bare second scene with just the main canvas, so that the name of the scene is what differs
  // from loading.
  Content::Provide("scenes/pit.xml", "<scene index='0'><object name='hud' tag='mainCanvas'><Canvas/></object></scene>");
  options.preset = "early";
  Start();
  for (const std::string scene : {"loading", "pit"}) {
    SCOPED_TRACE(scene);
    if (scene != SceneName()) LoadScene(scene);
    const auto view = Template("machines/normal").Instantiate<MachineView>();
    Frames();
    EXPECT_EQ(Scenes::FindAll<ComboProgressBar>(Search::All).size(), scene == "pit" ? 1U : 0U);

    // Shared between the test and the callback, so the counter lives as long as either of them
    // needs it.
    auto drops = std::make_shared<int>(0);
    view->Setup(Action::Unowned([drops] { ++*drops; }));
    // Switching off forgets the action given to Setup, except in the loading scene, so the drop
    // that follows reaches the counter only there.
    view->SetActive(false);
    view->SetActive(true);
    view->DropActivationWithoutTutor();
    EXPECT_EQ(*drops, scene == "loading" ? 1 : 0);
    view->GetObject()->Destroy();
  }
  // The provided scene would otherwise stay registered for tests that run later.
  Content::Withdraw("scenes/pit.xml");
}

TEST_F(PumpTest, EachDropIsReportedEvenAfterThePumpIsGone) {
  PlayWith(MachineType::NORMAL);
  Stroke();
  Stroke();
  Equip(MachineType::CLICK);
  Wait(3);
  EXPECT_EQ(std::ranges::count(AnalyticsEvents(), "pump_use"), 2);
}

TEST_F(PumpTest, AComboPaysAHundredDropsAtTheLatestYieldAndRubies) {
  PlayWith(MachineType::NORMAL, [] {
    WithoutPrizes();
    PremPurchaseUtils::SetPurchased(PremPurchaseType::NO_ADS, true);
  });
  // Hired after the scene has started, so a combo paying by the yield at the start would fall
  // short.
  HireWorkers();
  Stroke();
  // The stroke above was step 1 and the loop stops one short of the maximum, so the measured
  // stroke completes the bar. It pays its own drop and a hundred more, hence 101.
  for (int step = 2; step < ComboProgressBar::kMaxProgress; ++step) The<ComboProgressBar>().AddProgress();
  EXPECT_DOUBLE_EQ(Earned([this] { Stroke(); }), 101 * PerDrop());
  EXPECT_EQ(Scenes::FindAll<PumpPrize>().size(), 1U);
  Wait(0.5);
  // The second ruby comes a moment after the first, not together with it.
  EXPECT_EQ(Scenes::FindAll<PumpPrize>().size(), 2U);
}

TEST_F(PumpTest, TheComboBarRunsBackAfterARestUnlessAStrokeSavesIt) {
  PlayWith(MachineType::NORMAL);
  EXPECT_FALSE(Scenes::Find<ComboProgressBar>());
  Stroke();
  // The stroke and 134 more steps make 135, half of the bar. It is still half full after 5.9
  // seconds and starts to run back soon after that.
  for (int step = 1; step < 135; ++step) The<ComboProgressBar>().AddProgress();
  Wait(5.9);
  EXPECT_FLOAT_EQ(FillOf(The<ComboProgressBar>()), 0.5F);
  Wait(1);
  Stroke();
  // Read after the saving stroke, so it includes that stroke's own step. The tolerance covers this
  // and the exact moment of the rest.
  const float saved = FillOf(The<ComboProgressBar>());
  EXPECT_NEAR(saved, 0.25F, 0.03F);
  Wait(4);
  EXPECT_EQ(FillOf(The<ComboProgressBar>()), saved);
  // 9.1 seconds have passed since the stroke: the rest is over and the remaining quarter has run
  // out, which hides the bar.
  Wait(5.1);
  EXPECT_FALSE(Scenes::Find<ComboProgressBar>());
}

TEST_F(PumpTest, LongPumpingLeavesNoObjectsBehind) {
  PlayWith(MachineType::NORMAL, [] {
    WithoutPrizes();
    Context::Features().SetStateForGameExtension(GameExtensionType::EXTENSION_FLY, GameExtensionState::CLOSED);
  });
  const auto countAfterPumping = [this](int seconds) {
    for (int stroke = 0; stroke < 4 * seconds; ++stroke) Stroke();
    // Rubies lie about until they are collected, so they are removed by hand to keep them out of
    // the count.
    for (const Ref<PumpPrize>& ruby : Scenes::FindAll<PumpPrize>()) ruby->GetObject()->Destroy();
    Wait(5);
    return Scenes::CountObjects();
  };
  // The first round fills whatever is kept for reuse. After that, six times as many strokes have
  // to end with the same number of objects.
  const int warm = countAfterPumping(10);
  EXPECT_EQ(countAfterPumping(60), warm);
}

TEST_F(PumpTest, TheComboOutlastsAChangeOfPumpOnlyUnderTheAutomaticBonus) {
  PlayWith(MachineType::NORMAL);
  const auto stepsAfterAChange = [this](MachineType type) {
    // Looked up at each use, because the change of pump may replace the bar.
    const auto bar = [] { return Scenes::FindAll<ComboProgressBar>(Search::All).at(0); };
    for (int step = 0; step < 100; ++step) bar()->AddProgress();
    Equip(type);
    Frames();
    // Turns the filled share back into steps, which is why the second check allows a small
    // rounding error.
    return FillOf(*bar()) * ComboProgressBar::kMaxProgress;
  };
  EXPECT_EQ(stepsAfterAChange(MachineType::GOLD), 0);
  BonusesUtils::SetAuto(true);
  EXPECT_NEAR(stepsAfterAChange(MachineType::CLICK), 100, 0.1);
}

TEST_F(PumpTest, ADoublePumpIsExplainedOnce) {
  PlayWith(MachineType::NORMAL_DOUBLE);
  The<ClickSwipeMachine>().StartFingerTutor();
  EXPECT_FALSE(CanTap("pump_button"));
  Wait(5.1);
  EXPECT_TRUE(CanTap("pump_button"));
  // The second call has to do nothing, so the button is not locked again.
  The<ClickSwipeMachine>().StartFingerTutor();
  EXPECT_TRUE(CanTap("pump_button"));
}

TEST_F(PumpTest, RandomChestsGrowRareAndRubiesFollowThePumpsOdds) {
  PlayWith(MachineType::GOLD_DOUBLE, [] {
    Context::DataHelper().SetLong(Constants::FIRST_CHEST, 1);
    LocationUtils::SetOpened(LocationsContainer::Get(LocationType::DESERT), true);
  });
  for (int drop = 0; drop < 8000; ++drop) {
    // Drops directly instead of stroking, which spares the waits of 8000 strokes. A frame now and
    // then lets the scene keep up.
    Pump().DropItem();
    if (drop % 50 == 0) Frames();
  }
  const auto prizes = Scenes::FindAll<PumpPrize>();
  const auto rubies = std::ranges::count(prizes, PrizeType::Ruby, [](const auto& prize) { return prize->GetType(); });
  const auto chests = std::ssize(prizes) - rubies;
  // 8000 drops at 1 in 400 give 20 on average, and 3 in 1,000 give 24 chests besides the early
  // ones. The margins are nearly three standard deviations, wide enough for chance but not for
  // odds that are twice as high.
  EXPECT_NEAR(rubies, 20, 13) << "1 in 400";
  EXPECT_NEAR(chests, 25, 14) << "3 in 1,000 after the first two";
  EXPECT_EQ(Context::DataHelper().GetLong("chest_prize_count"), chests);
}

TEST_F(PumpTest, TheSpoutDripsUntilTheBarrelIsBought) {
  PlayWith(MachineType::NORMAL, [] { LocationUpgradeUtils::SetUpgrades(LocationUpgradeType::BARREL_BARREL, 0); });
  const Ref<Object> drips = Pump().GetObject()->Find("drips");
  Wait(21);
  // After 21 seconds of dripping a single child remains, so old drips do not pile up.
  EXPECT_EQ(drips->Children().size(), 1U);
  LocationUpgradeUtils::AppendUpgrades(LocationUpgradeType::BARREL_BARREL, 1);
  Wait(2);
  // The reference turns empty once its object is destroyed, so this checks removal and not mere
  // hiding.
  EXPECT_FALSE(drips);
}

TEST_F(PumpTest, AFlyingRubyVanishesAtTheCounter) {
  PlayWith(MachineType::NORMAL);
  const auto ruby = Template("extraction/flying_ruby").Instantiate<FlyingDiamondAnim>();
  ruby->SetAnimation();
  // Just before the end of the flight. A tenth of a second later the ruby has to be gone.
  Wait(0.55);
  EXPECT_NEAR(ruby->GetObject()->Position().y, Scenes::FindNamed("diamond_icon")->Position().y, 0.3);
  Wait(0.1);
  EXPECT_FALSE(ruby);
}

}  // namespace
}  // namespace Korvane::Gushmore
