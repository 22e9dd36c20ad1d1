/*
 * Plays the tutorial through real scenes and dialogs, then checks what the player sees, what is
 * saved and what the lessons grant. A test either starts from an empty folder and lets the
 * scripted player advance to a chosen step, or loads a prepared save and reopens the steps it
 * needs in a setup callback. Results are read back from shared services such as Context and
 * TutorialController, so changes made by a callback, a tap or a broadcast reach the checks without
 * being passed along. Where one test plays several games, it quits each before the next starts.
 */
#include <algorithm>
#include <functional>
#include <string>

#include "core/boot/context.h"
#include "core/cloud/saving_helper.h"
#include "core/extensions/game_extension_utils.h"
#include "core/messaging/messenger.h"
#include "core/save/abstract_data_helper.h"
#include "core/sessions/constants.h"
#include "core/wallet/counter_manager.h"
#include "engine/base/log.h"
#include "engine/render/draw_order.h"
#include "engine/scene/screen.h"
#include "engine/widgets/image.h"
#include "extraction/machine_views/machine_view.h"
#include "extraction/upgrades/location_upgrade_utils.h"
#include "locations/bank/bank_utils.h"
#include "locations/mine/mine_utils.h"
#include "locations/table/location_utils.h"
#include "platform/platform.h"
#include "tutorial/characters/skinned_character.h"
#include "tutorial/controller/tutor_branches.h"
#include "tutorial/controller/tutorial_controller.h"
#include "tutorial/model/tutorial_utils.h"
#include "tutorial/pointers/tutorial_arrow.h"
#include "tutorial/pointers/tutorial_blackout.h"
#include "tutorial/pointers/tutorial_button.h"
#include "tutorial/pointers/tutorial_factories.h"
#include "tutorial/pointers/tutorial_hand.h"
#include "tutorial/scripted_player.h"
#include "ui/dialogs/oil_dialogs_container.h"

namespace Korvane::Gushmore {

namespace {

using enum TUTOR_NAME_ID;
using enum GameExtensionType;

// Adds two ways into a game and a few readings of its state to the scripted player. Visuals leaves
// out pointers that exist but are hidden; a test that must rule those out too searches with
// Search::All instead.
class TutorialTest : public ScriptedPlayer {
 protected:
  // On return the goal step is on screen but not yet done, so a test can act on it, or call
  // PlayUntil again to go on from there in the same game.
  void NewGameUntil(Step step) {
    StartNewGame();
    PlayUntil(step);
  }

  /// A seasoned player for whom only these steps of the main scenario are left.
  void PlayWithOpen(const std::vector<Step>& steps, const std::string& scene = "home") {
    // The callback holds its own copy of the steps, so it does not depend on the caller's list. It
    // closes three features as well, so that a later IsOpen can be true only if something opened
    // them during the test.
    Play("early", scene, [steps] {
      for (const Step step : steps) TutorialUtils::SetFinished(TUTOR_BRANCH::MAIN, step, false);
      for (const auto feature : {EXTENSION_FLY, EXTENSION_PREM_SHOP, EXTENSION_BONUS_DRONE})
        Context::Features().SetStateForGameExtension(feature, GameExtensionState::CLOSED);
    });
  }

  /// How solidly the most solid part of the object reaches the screen: 0 when none does.
  static float Opacity(const std::string& name) {
    // The name must belong to an existing object, since it is dereferenced for the placements
    // below.
    const Ref<Object> object = Scenes::FindNamed(name);
    float opacity = 0;
    for (const Placement& placement : CollectInDrawOrder()) {
      // Keeps the highest alpha among the object and its parts: parts drawn at 0.2 and 0.7 give
      // 0.7. An object with nothing in the draw order leaves the result at 0, just like one that
      // is fully transparent.
      if (placement.object->IsWithin(*object)) opacity = std::max(opacity, placement.context.alpha);
    }
    return opacity;
  }
  static int Visuals() { return static_cast<int>(Scenes::FindAll<StepVisual>().size()); }
  static bool IsOpen(GameExtensionType feature) { return Context::Features().IsAvailable(feature); }
  static double Balance(CounterType currency) { return Context::Wallet().GetCounterValue(currency); }
};

TEST_F(TutorialTest, AFreshStartSavesEveryStepItLooksAtAsNotFinishedAndGreetsAsBefore) {
  StartNewGame();
  int rows = 0;
  for (const SaveRecord& record : Context::DataHelper().GetData()) {
    // Other saved records are skipped. For the rest, std::get throws if the value is not a 64-bit
    // integer, so the check fixes the stored type as well as the zero.
    if (!record.prefName.starts_with("TutorialUtils.TASK_")) continue;
    ++rows;
    EXPECT_EQ(std::get<std::int64_t>(record.value), 0) << record.prefName;
  }
  // The main scenario up to its first closed gate, then every step of the other five.
  EXPECT_EQ(rows, 72);
  EXPECT_EQ(CurrentStep(), FIRST_GREETING_AT_HOME_LOCATION);

  PlayUntil(FIRST_BANK_VISITING);
  // PlayUntil returns before it records its goal, which is why FIRST_BANK_VISITING is on screen
  // but absent from this set.
  EXPECT_EQ(seen, (std::set<Step>{FIRST_GREETING_AT_HOME_LOCATION, COLLECT_FIRST_10_OIL, FIRST_GOING_TO_BANK}));
  EXPECT_EQ(SceneName(), "bank");
  EXPECT_TRUE(Scenes::Find<SkinnedCharacter>());
}

TEST_F(TutorialTest, ARestartGoesBackToWhereTheLessonBegins) {
  // Each pair holds the step at which the player leaves and the step found after the restart. The
  // pairs must stay in playing order, because one game runs through them all and PlayUntil only
  // moves forward: leaving at PURCHASE_CONTAINER resumes at OPEN_UPGRADE_BARRELS_MENU, and the
  // next round plays on from there.
  const std::vector<std::pair<Step, Step>> restarts{{FIRST_BANK_VISITING, FIRST_GOING_TO_BANK},
                                                    {PURCHASE_CONTAINER, OPEN_UPGRADE_BARRELS_MENU},
                                                    {MEET_WITH_COMBO_BAR, COLLECT_20_OIL_LISTENER},
                                                    {MEET_WITH_CONTRACTS, WAIT_UNTIL_SELL_OIL_DIALOG_APPEAR},
                                                    {MEETING_WITH_AUTO, WAITING_TO_PUMP_INTERACTION},
                                                    {PURCHASE_DESERT_FROM_SHEIH, FIRST_GOING_TO_MAP},
                                                    {PROFFESSOR_PURPOSE_ADS_EQUIPMENT, MEET_WITH_EQUIPMENT}};
  StartNewGame();
  for (const auto& [left, resumed] : restarts) {
    PlayUntil(left);
    Restart();
    EXPECT_EQ(CurrentStep(), resumed) << EnumName(left);
  }
}

TEST_F(TutorialTest, ThePumpRestsWhileACharacterSpeaksAndWorksOnceTheyHaveGoneWithTheirScene) {
  NewGameUntil(FIRST_BANK_VISITING);
  EXPECT_TRUE(The<TutorialController>().TutorialSkinActive());
  Back();
  UntilScene("home");
  Wait(0.3);
  // Read just before the stroke, after the scene has settled, so that the difference is the yield
  // of that one stroke.
  const double oil = Balance(CounterType::OIL);
  Stroke();
  EXPECT_EQ(Balance(CounterType::OIL), oil + 1);

  PlayUntil(MEETING_WITH_AUTO);
  const double before = Balance(CounterType::OIL);
  // Calls the machine directly instead of tapping, so an unchanged balance shows that the machine
  // itself refuses, not that something on screen caught the tap.
  The<MachineView>().DropActivation();
  EXPECT_EQ(Balance(CounterType::OIL), before);
}

TEST_F(TutorialTest, ClosingADialogTakesItsPointerAwayUntilItOpensAgain) {
  NewGameUntil(PURCHASE_CONTAINER);
  // The second round shows that the pointer returns in full after the dialog was closed and
  // reopened, without doubling its three visuals.
  for (int round = 0; round < 2; ++round) {
    EXPECT_EQ(Visuals(), 3) << "one blackout, one copy and one arrow";
    // The lesson blocks the dialog's own close button, so the back key is the way out here.
    EXPECT_FALSE(CanTap("close"));
    Back();
    Wait(0.1);
    EXPECT_EQ(Visuals(), 0);
    LoadScene("home");
    Tap("upgradesButton");
    Wait(0.4);
  }
  // The loop ends with the dialog open again, so the copy can be tapped at once. A count of 1 also
  // shows that neither closing bought anything.
  TapCopy();
  EXPECT_EQ(LocationUpgradeUtils::GetUpgradesCount(LocationUpgradeType::BARREL_BARREL), 1);
  EXPECT_FALSE(Scenes::Find<TutorialBlackout>());
}

TEST_F(TutorialTest, ACopiedControlShowsWhatTheRealOneShows) {
  struct Case {
    Step step;
    std::string original;
    std::string copy;
  };
  // Listed in playing order, since both cases share one game.
  const std::vector<Case> cases{
      {MEET_WITH_BARREL_PROGRESS, "home_barrel/percent", "copy/percent"},
      {HOW_TO_USE_CONTRACTS, "right/contractButton/running/contractTime", "copy/contractButton/running/contractTime"}};
  StartNewGame();
  for (const auto& [step, original, copy] : cases) {
    PlayUntil(step);
    Wait(1);
    const std::string first = TextOf(copy);
    Wait(5);
    // Guards the next check: if the original had not changed in these five seconds, a copy frozen
    // at its first text would match it too.
    EXPECT_NE(TextOf(original), first) << EnumName(step) << ": the control should have changed meanwhile";
    EXPECT_EQ(TextOf(copy), TextOf(original)) << EnumName(step);
  }
}

TEST_F(TutorialTest, TheBankerSpeaksAboveTheAdvertBanner) {
  for (const Vec2 size : {Vec2{720, 1280}, Vec2{720, 1600}}) {
    // A new folder for each size makes each round a new player. The folder is destroyed at the end
    // of the loop body, so the game has to quit before that.
    const TempFolder newPlayer;
    options.launch.dataFolder = newPlayer.Path();
    options.size = size;
    NewGameUntil(MEET_WITH_CONTRACTS);
    Wait(1);
    ASSERT_TRUE(Platform::Adverts().IsBannerShown());
    // The banner lies along the bottom edge, so its top is the lowest visible y plus the banner's
    // height converted to world units. The 0.001 below forgives float rounding for an image that
    // rests exactly on that line.
    const float bannerTop = Screen::WorldRect().min.y + AdvertNetwork::kBannerHeight * Screen::kCanvasScale;
    for (const auto& image : The<SkinnedCharacter>().GetObject()->GetAllInChildren<Image>()) {
      EXPECT_GE(image->GetObject()->WorldRect().min.y, bannerTop - 0.001F)
          << image->GetObject()->Name() << " at " << size.y;
    }
    Quit();
  }
}

TEST_F(TutorialTest, TheSheikhStepsAsideForEveryQuestionAndForAPlayerWithoutMoney) {
  NewGameUntil(PURCHASE_DESERT_FROM_SHEIH);
  EXPECT_EQ(Balance(CounterType::MONEY), 151);
  for (int round = 0; round < 2; ++round) {
    // Tapping the copy brings up a question, during which the pointers must be gone. Declining
    // brings back all three, and the second round shows that this can be repeated.
    TapCopy();
    Wait(0.3);
    EXPECT_EQ(Visuals(), 0);
    Tap("negative");
    Wait(0.1);
    EXPECT_EQ(Visuals(), 3);
  }
  // Two less than the 151 checked above is no longer enough for the purchase, so the lesson has to
  // release the home button instead of holding the player at a step they cannot do.
  Context::Wallet().SetCounterValue(CounterType::MONEY, 149);
  Wait(0.1);
  EXPECT_TRUE(CanTap("homeButton"));
}

TEST_F(TutorialTest, TheGoalStaysOnTheBanner) {
  NewGameUntil(COMEBACK_TO_HOME_LISTENER);
  // The same ten seconds pass at both steps, so the different outcome comes from the step and not
  // from how long the banner has been up.
  Wait(10);
  EXPECT_TRUE(Shows("Goal"));
  PlayUntil(MEET_WITH_EQUIPMENT);
  Wait(10);
  EXPECT_FALSE(Shows("Goal"));
}

TEST_F(TutorialTest, TheFirstRentStartsTheVipOffer) {
  NewGameUntil(CLOSE_EQUIPMENT_DIALOG);
  UntilDialog("PremOfferDialog");
  Wait(0.4);
  // The offer runs for a day, so shortly after it starts the countdown has just dropped below
  // 24:00:00. The seconds are left open because they depend on how long the dialog took to appear.
  EXPECT_THAT(TextOf("vipOfferAnchor/countdown"), testing::StartsWith("23:59:"));
  Tap("close");
  // The offer opened on top of the equipment dialog, which must still be there, alone, once the
  // offer is closed.
  EXPECT_THAT(Dialogs(), testing::ElementsAre("CustomItemsDialog"));
}

TEST_F(TutorialTest, APointerThatWasStillToComeIsAbandonedWithItsStep) {
  PlayWithOpen({MEET_WITH_TASKS});
  The<OilDialogsContainer>().ShowTasksListDialog();
  Wait(1);
  Back();
  Wait(1);
  // Search::All also finds hidden objects, so a pointer that was created late and merely kept out
  // of sight would fail this.
  EXPECT_THAT(Scenes::FindAll<StepVisual>(Search::All), testing::IsEmpty());
}

TEST_F(TutorialTest, AStepWhoseButtonIsMissingShowsNothing) {
  // Starts with no step open, so the markers can be switched off before the step looks for its
  // button. Reopening the step by hand then needs the two controller calls below, which make the
  // running tutorial take it up.
  PlayWithOpen({});
  for (const auto& marker : Scenes::FindAll<TutorialButton>()) marker->SetActive(false);
  TutorialUtils::SetFinished(TUTOR_BRANCH::MAIN, MEET_WITH_TASKS, false);
  The<TutorialController>().SetupTutorialServices();
  The<TutorialController>().UpdateControllerState();
  Wait(1);
  ExpectError("TASK_BUTTON");
  EXPECT_EQ(Visuals(), 0);
}

TEST_F(TutorialTest, AContractThatHasRunOutStillLeadsToASale) {
  PlayWithOpen({INTERACT_WITH_CONTRACT});
  ASSERT_EQ(CurrentStep(), INTERACT_WITH_CONTRACT);
  for (int stroke = 0; stroke < 5; ++stroke) Stroke();
  Wait(4);
  // A lone arrow, without the blackout and copy that make three visuals elsewhere, leaves the real
  // button free to be tapped.
  ASSERT_EQ(Visuals(), 1) << "the arrow at the contract button, which now leads to the bank";
  Tap("contractButton");
  UntilScene("bank");
  Wait(1);
  Tap("window1/booth");
  UntilDialog("SellOilDialog");
  Tap("answers/sell");
  Wait(1.6);
  EXPECT_TRUE(TutorialUtils::IsFinished(TUTOR_BRANCH::MAIN, INTERACT_WITH_CONTRACT));
}

TEST_F(TutorialTest, TheLastStepOpensTheFlyerEvenWhenAStartCompletesIt) {
  PlayWithOpen({PROFFESSOR_OPEN_LABORATORY_TO_YOU});
  // The step is already over when the scene appears. PlayWithOpen had closed the flyer, so its
  // being open below comes from that completion during the start.
  EXPECT_EQ(CurrentStep(), NULL_STEP);
  EXPECT_TRUE(IsOpen(EXTENSION_FLY));
}

TEST_F(TutorialTest, ALessonIsNotLeftWaitingForWhatHasHappenedAlready) {
  // The steps wait for purchases and a closed window, yet the trailer and the pump already stand
  // at 1. No further event would complete such steps, so they must be passed over, or the player
  // would be stuck.
  Play("early", "jungle", [] {
    TutorialUtils::SetFinished(TUTOR_BRANCH::JUNGLE, JUNGLE_MINE_PURCHASED, false);
    TutorialUtils::SetFinished(TUTOR_BRANCH::JUNGLE, JUNGLE_MACHINE_PURCHASED, false);
    TutorialUtils::SetFinished(TUTOR_BRANCH::CASINO, СLOSE_TOKENS_WINDOW, false);
    LocationUpgradeUtils::SetUpgrades(LocationUpgradeType::JUNGLE_TRAILER, 1);
    LocationUpgradeUtils::SetUpgrades(LocationUpgradeType::JUNGLE_PUMP, 1);
  });
  EXPECT_EQ(CurrentStep(), NULL_STEP);
  EXPECT_TRUE(CanTap("upgradesButton"));
  LoadScene("casino");
  EXPECT_EQ(CurrentStep(), NULL_STEP);
}

TEST_F(TutorialTest, ADialogThatOpensOnArrivalIsAnsweredBeforeTheLesson) {
  NewGameUntil(MEET_WITH_CHESTS);
  Restart();
  Wait(1);
  ASSERT_TRUE(HasDialog("NotificationDialog"));
  // The lesson holds its pointers back while the dialog is open and shows them once it has been
  // dismissed.
  EXPECT_EQ(Visuals(), 0);
  Back();
  Wait(1);
  EXPECT_TRUE(CanTapCopy());
}

TEST_F(TutorialTest, TheJungleHidesItsUpgradesOnlyWhileThereIsAWellToStart) {
  NewGameUntil(JUNGLE_MEET_WITH_WELL_RUBIN_MINING);
  EXPECT_FALSE(CanTap("upgradesButton"));
  EXPECT_EQ(Visuals(), 1);

  // With the upgrades cleared and the scene loaded again there is no well to start, so the step
  // must neither hide the button nor show a pointer.
  LocationUpgradeUtils::ClearState();
  LoadScene("jungle");
  Wait(1);
  EXPECT_TRUE(CanTap("upgradesButton"));
  EXPECT_EQ(Visuals(), 0);
}

TEST_F(TutorialTest, TheLessonsGiveWhatTheyPromise) {
  NewGameUntil(CLOSE_EQUIPMENT_DIALOG);
  EXPECT_TRUE(HasDialog("PremOfferDialog"));
  // The saved value is the moment the offer ends, in ticks. It must lie one day ahead, with five
  // seconds allowed for the time that has passed since the offer began.
  EXPECT_NEAR(Context::DataHelper().GetLong("VIP_OFFER") - Clock::UtcTicks(), kTicksPerDay, 5 * kTicksPerSecond);

  PlayUntil(MINE_MEETING_IN_MAP);
  EXPECT_EQ(MineUtils::GetPicksAmount(), 1);
  for (const LocationType place : {LocationType::MINE, LocationType::BIG_CITY})
    EXPECT_EQ(LocationUtils::GetSpecialLocationsState(place), LocationState::UNLOCKING) << EnumName(place);
  // A single matcher demands that the main subbranch holds exactly one step, the current one.
  EXPECT_THAT(The<TutorialController>().GetTutorBranche().GetTutorsInSubbranch(TUTOR_SUBBRANCH::MAIN_SUBBRANCH),
              testing::ElementsAre(The<TutorialController>().CurrentTutor()));

  PlayUntil(MOVE_TO_CASINO);
  // This is a total: the pick counted above plus one more from the lessons in between.
  EXPECT_EQ(MineUtils::GetPicksAmount(), 2);
  EXPECT_EQ(MineUtils::GetSmallDynamitesAmount(), 1);
  EXPECT_EQ(MineUtils::GetBigDynamitesAmount(), 1);
}

TEST_F(TutorialTest, TriggersThatNoScenarioUsesCompleteAStepOnlyAtTheirTarget) {
  using enum MessengerKeys;
  struct Case {
    TASK_PRODUCT_TYPE trigger;
    MessengerKeys message;
    Bundle miss;
    Bundle hit;
  };
  // Each case pairs a message that must not complete the step with one that must. For money the
  // target is 10, so 9.5 misses and exactly 10.0 is enough; for the location menu MINE misses and
  // DESERT hits.
  const std::vector<Case> cases{
      {TASK_PRODUCT_TYPE::MONEY, MONEY_CHANGED, Bundle().Set(UPDATED_VALUE, 9.5), Bundle().Set(UPDATED_VALUE, 10.0)},
      {TASK_PRODUCT_TYPE::LOCATION_PURCHASE_MENU_OPEN, LOCATION_PURCHASE_WINDOW_OPEN,
       Bundle().Set(CHANGED_ITEM, LocationType::MINE), Bundle().Set(CHANGED_ITEM, LocationType::DESERT)}};
  PlayWithOpen({MEET_WITH_CHESTS_LISTENER});
  for (const Case& it : cases) {
    Tutor step(TUTOR_BRANCH::MAIN, TUTOR_SUBBRANCH::MAIN_SUBBRANCH, MEET_WITH_X2, it.trigger);
    step.SetFinishCount(10).SetTargetLocationType(LocationType::DESERT).SetFinished(false);
    // Completing a step makes it the current one.
    The<TutorialController>().CompleteTutor(&step, false);
    // Completing the step has also marked it finished, so it is reopened before the messages are
    // tried.
    step.SetFinished(false);

    Messenger::Broadcast(it.message, it.miss);
    EXPECT_FALSE(step.IsFinished()) << EnumName(it.trigger);
    Messenger::Broadcast(it.message, it.hit);
    EXPECT_TRUE(step.IsFinished()) << EnumName(it.trigger);
  }
}

TEST_F(TutorialTest, TheMinersButtonTakesAnArrowAwayBeforeTheCasinoOpens) {
  Play("early", "home", [] {
    TutorialUtils::SetFinished(TUTOR_BRANCH::MINE, MEETING_WITH_MINE_MINIGAME, false);
    LocationUtils::SetOpened(LocationType::CASINO, false);
  });
  const Ref<TutorialArrow> arrow = TutorialArrowFactory::CreateUiArrow();
  // Gets one entry for each message about a location's state, telling whether the arrow was still
  // active at that moment. The expected single false therefore checks both the order of events and
  // that the message came once.
  std::vector<bool> arrowShownAtOpening;
  const Tracked listener;
  Messenger::AddListener(MessengerKeys::LOCATION_OPEN_STATE_CHANGED, &listener,
                         [&](const Bundle&) { arrowShownAtOpening.push_back(arrow && arrow->IsActive()); });

  auto& tutorial = The<TutorialController>();
  tutorial.CompleteTutor(tutorial.GetTutorBranche().GetTutor(MEETING_WITH_MINE_MINIGAME), false);
  EXPECT_THAT(arrowShownAtOpening, testing::ElementsAre(false));
  EXPECT_TRUE(LocationUtils::IsOpened(LocationType::CASINO));
  // The arrow is switched off at once but is gone only after a frame, when the reference turns
  // false.
  Frames();
  EXPECT_FALSE(arrow);
}

TEST_F(TutorialTest, AnArrowInTheWorldStandsStillAndGoesWithItsStepEvenWhileHidden) {
  Play();
  const Ref<Object> target = The<MachineView>().GetObject();
  const Ref<TutorialArrow> arrow = TutorialArrowFactory::CreateArrow();
  arrow->Setup(MEET_WITH_X2);
  arrow->PointAt(target, {{0, 1}});
  Wait(1);
  // One unit above the target, as asked: a target at y 3 puts the arrow at y 4. A second has
  // passed, so an arrow that bobbed would most likely be caught off that height.
  EXPECT_FLOAT_EQ(arrow->GetObject()->Position().y, target->Position().y + 1);

  Messenger::Broadcast(MessengerKeys::HIDE_TUTOR_STAFF);
  EXPECT_EQ(Visuals(), 0);
  // Sent while the arrow is hidden, since a hidden arrow must still hear that its step is over and
  // remove itself.
  Messenger::Broadcast(MessengerKeys::TUTOR_COMPLETED, Bundle().Set(MessengerKeys::TASK_NAME, MEET_WITH_X2));
  Frames();
  EXPECT_FALSE(arrow);
}

TEST_F(TutorialTest, AnArrowOrAFingerWithNothingToDrawIsATemplateError) {
  Play();
  Object::Create("arrow")->Add<TutorialArrow>();
  Object::Create("finger")->Add<TutorialHand>();
  // The errors are expected in the order of creation, each led by the object's name and its
  // component.
  EXPECT_THAT(Log::TakeErrors(), testing::ElementsAre("arrow (TutorialArrow): WHAT ARE FUCK IS IT?",
                                                      "finger (TutorialHand): WHAT ARE FUCK IS IT?"));
}

TEST_F(TutorialTest, InChinaTheShopLessonIsPassedOver) {
  // Must be set before the game starts. Both shop steps are then skipped, but the features that
  // PlayWithOpen closed have to end up open all the same.
  options.launch.language = "zh";
  PlayWithOpen({MEET_WITH_PREM_SHOP, WAIT_UNTIL_PREM_SHOP_WILL_BE_CLOSED, MEET_WITH_TASKS});
  EXPECT_EQ(CurrentStep(), MEET_WITH_TASKS);
  EXPECT_TRUE(IsOpen(EXTENSION_PREM_SHOP));
  EXPECT_TRUE(IsOpen(EXTENSION_BONUS_DRONE));
}

TEST_F(TutorialTest, APlayerOfTheOldTutorialIsGivenAllThatItOpens) {
  StartNewGame();
  // The two values stand for a save in which the migration has not run and the old help has been
  // shown. They are written before the restart because the migration happens while the game
  // starts.
  Context::DataHelper().SetLong("TutorialMigrationService_MIGRATION_KEY", 0);
  Context::DataHelper().SetLong("PREF_SHOWN_PREFIXHELP_06", 1);
  Restart();
  EXPECT_EQ(CurrentStep(), NULL_STEP);
  EXPECT_TRUE(TutorialUtils::IsFinished(TUTOR_BRANCH::SMITH, SMITH_WELCOME));
  EXPECT_TRUE(IsOpen(EXTENSION_BONUS_MEGAPUMP));
  EXPECT_TRUE(LocationUtils::IsOpened(LocationType::FORGE));
  EXPECT_EQ(LocationUpgradeUtils::GetUpgradesCount(LocationUpgradeType::BARREL_BARREL), 1);
  EXPECT_EQ(Context::DataHelper().GetLong(Constants::NEW_PLAYER_OFFERS_SHOWN), 1);
  // Gives an offer the time to open, so that its absence means something.
  Wait(0.1);
  EXPECT_FALSE(HasDialog("PremOfferDialog"));
}

TEST_F(TutorialTest, AReplacedSaveBringsItsOwnProgress) {
  Play("mid");
  // An empty save replaces the one in play, and the game goes back through its loading scene. The
  // greeting shows that no progress was carried over, and the three visuals below that pointers
  // still work afterwards.
  Context::SavingHelper().RestartWith({});
  UntilScene("loading");
  BootInto("home");
  EXPECT_EQ(CurrentStep(), FIRST_GREETING_AT_HOME_LOCATION);
  PlayUntil(FIRST_GOING_TO_BANK);
  EXPECT_EQ(Visuals(), 3);
}

TEST_F(TutorialTest, TheProfessorExplainsEachDialogOnce) {
  Play("mid", "laboratory",
       [] { Context::DataHelper().SetLong("TutorialHelpShown_LABORATORY_MEET_WITH_RESEARCH", 0); });
  Tap("researchesButton");
  Wait(0.4);
  Tap("tutor/skip");
  Wait(0.4);
  Tap("close");
  // The first visit used up the explanation, so opening the same dialog again must bring no
  // visuals.
  Tap("researchesButton");
  Wait(0.4);
  EXPECT_EQ(Visuals(), 0);
}

TEST_F(TutorialTest, ACharacterWhoSpeaksAsTheTutorIsNotSeenInTheirOwnPlaceMeanwhile) {
  struct Visit {
    const char* scene;
    TUTOR_BRANCH branch;
    Step step;
    const char* figure;
  };
  // One way in which the telling can end, run against the current game. The text goes into the
  // failure trace.
  struct Ending {
    const char* how;
    std::function<void(TutorialTest&, const std::string& scene)> end;
  };
  const Ending endings[] = {
      {"dismissed", [](TutorialTest& test, const std::string&) { test.Tap("tutor/skip"); }},
      {"its step completed",
       [](TutorialTest&, const std::string&) {
         // Read at the moment of ending, so that the broadcast names whichever step is being told
         // in this scene.
         const Step told = The<TutorialController>().CurrentTutor()->RawID();
         Messenger::Broadcast(MessengerKeys::TUTOR_COMPLETED, Bundle().Set(MessengerKeys::TASK_NAME, told));
       }},
      {"the scene left mid-telling, and the telling heard again",
       [](TutorialTest& test, const std::string& scene) {
         test.LoadScene("map");
         test.Wait(0.5);
         test.LoadScene(scene);
         test.Wait(0.6);
         EXPECT_TRUE(Scenes::Find<SkinnedCharacter>());
         test.Tap("tutor/skip");
       }},
  };
  for (const auto& [scene, branch, step, figure] :
       {Visit{"forge", TUTOR_BRANCH::SMITH, SMITH_WELCOME, "smithResting"},
        Visit{"laboratory", TUTOR_BRANCH::LABORATORY, LABORATORY_WECLOME, "professor"}}) {
    for (const auto& [how, end] : endings) {
      SCOPED_TRACE(Concat(scene, ", ", how));
      // Each of the two visits is combined with each of the three endings in a game of its own,
      // six in all, with the step reopened every time.
      Play("mid", scene, [branch, step] { TutorialUtils::SetFinished(branch, step, false); });
      Wait(0.6);
      ASSERT_TRUE(Scenes::Find<SkinnedCharacter>());
      // The figure must be wholly invisible while the character speaks and fully opaque again once
      // the telling is over.
      EXPECT_EQ(Opacity(figure), 0);
      end(*this, scene);
      Wait(0.6);
      EXPECT_FALSE(Scenes::Find<SkinnedCharacter>());
      EXPECT_EQ(Opacity(figure), 1);
      Quit();
    }
  }
}

TEST_F(TutorialTest, TheBankersFriendOffersABetterRateAndLeavesIfIgnored) {
  Play("mid", "bank", [] { BankUtils::SetBribed(true); });
  const auto untilSheComes = [this] {
    // Polls once a second and stops as soon as she speaks; the limit of 600 keeps the test from
    // waiting forever.
    for (int second = 0; second < 600 && !Shows("Psst"); ++second) Wait(1);
  };
  // Her first visit is ignored: ten seconds later she has gone and no dialog has opened. The
  // second one is accepted.
  untilSheComes();
  Wait(10);
  EXPECT_FALSE(Shows("Psst"));
  EXPECT_FALSE(The<OilDialogsContainer>().IsDialogActive());

  untilSheComes();
  Wait(0.3);
  // The brackets make the dollar sign literal instead of an end-of-text anchor. $72.50 would match
  // and $75.00 would not.
  EXPECT_THAT(TextOf("speech"), testing::ContainsRegex("[$]7[0-4]\\."));
  Tap("person");
  EXPECT_TRUE(HasDialog("SellOilDialog"));
  EXPECT_FALSE(Shows("Psst"));
}

}  // namespace

}  // namespace Korvane::Gushmore
