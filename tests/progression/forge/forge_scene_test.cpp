/*
 * Plays the forge through taps and then reads the wallet, the job state and the open dialogs. The
 * fixture can start from a save in which one bronze part is missing, so a single forged part
 * completes the bronze machine. Tests about price, refusal and crafting build on that setup, while
 * those about the strip, the shelf and the finished task start from a plain stage. Elapsed time
 * comes from leaving or restarting the game, not from real waiting.
 */
#include "core/boot/context.h"
#include "core/wallet/counter_manager.h"
#include "engine/inspect/inspector.h"
#include "extraction/machines/machine_utils.h"
#include "progression/constructor/constructor_utils.h"
#include "progression/forge/forge_scroll.h"
#include "progression/forge/forge_utils.h"
#include "progression/tasks/task_utils.h"
#include "support/game_test.h"

namespace Korvane::Gushmore {

namespace {

using enum ConstructorPartType;
using enum ConstructorType;
using enum CounterType;

class ForgeSceneTest : public GameTest {
 protected:
  static double Balance(CounterType type) { return Context::Wallet().GetCounterValue(type); }

  /// The last bronze part costs 582.
  void PlayWithOnePartMissing(double chips, double diamonds) {
    Play("mid", "forge", [=] {
      ConstructorUtils::SetAllPartsOwned(BRONZE);
      // Must follow SetAllPartsOwned, which would otherwise fill the gap again.
      ConstructorUtils::SetPartCount(BRONZE, PART_05, 0);
      Context::Wallet().SetCounterValue(LABORATORY_VALUES, chips);
      Context::Wallet().SetCounterValue(DIAMONDS, diamonds);
    });
  }

  void Press(const std::string& name) {
    Tap(name);
    Wait(0.3);
  }
};

TEST_F(ForgeSceneTest, AForgedPartCompletesAPumpAndCountsOnce) {
  // Exactly the price, so the balance has to end at 0.
  PlayWithOnePartMissing(582, 0);
  Press("constructorButton");
  EXPECT_FALSE(CanTap("craft"));
  Press("close");
  Press("order");
  Press("start");
  EXPECT_EQ(Balance(LABORATORY_VALUES), 0);
  // The hour has been running for about 0.3 seconds since the tap, so the label has already
  // dropped from 60:00.
  EXPECT_EQ(TextOf("jobTimer/label"), "59:59");
  EXPECT_FALSE(CanTap("order"));

  Away(3600);
  Frames(2);
  EXPECT_TRUE(CanTap("finishedPart"));
  // The finished job is met again by a new scene and by a new launch; the task must still stand at
  // 1 afterwards.
  LoadScene("forge");
  Restart(60, "forge");
  EXPECT_EQ(TaskUtils::GetTaskProgress(TaskType::TASK_COMPLETE_X_FORGINGS, 1), 1);

  Press("finishedPart");
  Press("apply");
  Press("skip");
  EXPECT_TRUE(CanTap("order"));
  Press("constructorButton");
  Press("craft");
  EXPECT_TRUE(MachineUtils::IsMachineOwned(MachineType::BRONZE));
  EXPECT_FALSE(HasDialog("ConstructorDialog"));
}

TEST_F(ForgeSceneTest, DiamondsMakeUpForMissingChips) {
  // 582 - 500 leaves 82 chips to make up at one diamond each, so 81 diamonds are one too few.
  PlayWithOnePartMissing(500, 81);
  Press("order");
  Press("start");
  EXPECT_TRUE(HasDialog("ForgeDialog"));
  Back();

  Context::Wallet().SetCounterValue(DIAMONDS, 82);
  Press("start");
  EXPECT_FALSE(HasDialog("ForgeDialog"));
  // Paying with diamonds needs a confirmation: the job waits until "ok" and only then starts.
  EXPECT_EQ(ForgeUtils::GetState(), ForgeDetailState::WAITING);
  Press("ok");
  EXPECT_EQ(ForgeUtils::GetState(), ForgeDetailState::IN_PROGRESS);
  EXPECT_EQ(Balance(LABORATORY_VALUES), 0);
  EXPECT_EQ(Balance(DIAMONDS), 0);
}

TEST_F(ForgeSceneTest, AnOwnedPartAndASecondJobAreRefusedUncharged) {
  // More than the price, so a refusal below cannot be for lack of chips.
  PlayWithOnePartMissing(1000, 0);
  Press("order");
  Press("nextPart");
  Press("start");
  EXPECT_TRUE(HasDialog("ExistingItemWarningDialog"));
  Press("ok");

  // Starts a gold job behind the dialog's back, so the missing bronze part is now refused because
  // the forge is busy.
  ForgeUtils::StartCreatePart(GOLD, PART_00);
  Press("previousPart");
  Press("start");
  EXPECT_TRUE(Shows("still working"));
  EXPECT_EQ(Balance(LABORATORY_VALUES), 1000);
  EXPECT_EQ(ForgeUtils::GetCurrentConstructorPart().constructor, GOLD);
}

TEST_F(ForgeSceneTest, TheStripSettlesOnThePartThatIsForged) {
  Play("mid", "forge");
  Press("order");
  const Vec2 middle = Controls("detail").at(0).at;
  Drag(middle + Vec2{170, 0}, middle - Vec2{170, 0}, 0.3);
  Wait(1);
  const Ref<Object> strip = The<ForgeScroll>().GetObject();
  EXPECT_NEAR(strip->Find("details")->Children().at(2)->Position().x, strip->Position().x, 0.01);

  // One place to the right: a width of 132 plus a gap of 16 makes 148. From the third child, which
  // the drag left in the middle, that leads to PART_03.
  Tap(middle + Vec2{148, 0});
  Press("start");
  EXPECT_EQ(ForgeUtils::GetCurrentConstructorPart().part, PART_03);
}

TEST_F(ForgeSceneTest, TheChosenPartStandsMidwayOnAShelfOfThreePlacesBetweenTheArrows) {
  // Three places and the two gaps between them: 396 + 32 = 428.
  constexpr float kPlaces = 3 * 132 + 2 * 16;
  Play("mid", "forge");
  Press("order");
  const float chosen = Controls("detail").at(0).rect.Centre().x;
  const Rect shelf = Inspector::PixelRect(*Scenes::FindNamed("shelf"));
  EXPECT_NEAR(shelf.Centre().x, chosen, 0.5);
  EXPECT_GE(shelf.Size().x, kPlaces);
  EXPECT_NEAR(chosen - Controls("previousPart").at(0).rect.max.x, Controls("nextPart").at(0).rect.min.x - chosen, 0.5);
}

TEST_F(ForgeSceneTest, OwningEveryPumpCompletesTheForgingTask) {
  Play("late", "forge");
  EXPECT_TRUE(TaskUtils::IsCompleted(TaskType::TASK_COMPLETE_X_FORGINGS, 3));
  Press("order");
  EXPECT_FALSE(CanTap("start"));
}

}  // namespace

}  // namespace Korvane::Gushmore
