/*
 * Plays the real game through its dialogs to check how constructor parts are received, sold,
 * browsed and built into pumps. Parts arrive through PrizeUtils as chest prizes, which brings up
 * the ItemDialog, while the laboratory button leads to the ConstructorDialog. Animations need
 * time, so a Wait follows most actions before the result is read.
 */
#include <functional>

#include "core/boot/context.h"
#include "core/grants/prize_utils.h"
#include "core/wallet/counter_manager.h"
#include "engine/widgets/image.h"
#include "extraction/machines/machine_utils.h"
#include "progression/constructor/constructor_dialog.h"
#include "progression/constructor/constructor_item_view_setup.h"
#include "progression/constructor/constructor_place.h"
#include "progression/constructor/constructor_utils.h"
#include "progression/constructor/constructor_view_setup.h"
#include "progression/constructor/item_dialog.h"
#include "support/game_test.h"

namespace Korvane::Gushmore {

namespace {

using enum ConstructorPartType;
using enum ConstructorType;

class ConstructorDialogsTest : public GameTest {
 protected:
  static double Rubies() { return Context::Wallet().GetCounterValue(CounterType::RUBIES); }

  // Grants the part as a chest would, with the sprite from the shipped view setup, and gives the
  // item dialog 0.3 seconds to appear.
  void Win(ConstructorType type, ConstructorPartType part) {
    PrizeUtils::ApplyPrize(ConstructorPlace::chest, type, part,
                           ConstructorViewSetup::Shipped().Get(type).GetPartSprite(part));
    Wait(0.3);
  }

  void OpenConstructor() {
    Tap("constructorButton");
    Wait(0.3);
  }
};

// The shipped views and the rules each keep their own list of parts. Comparing whole vectors
// catches a missing part and a different order alike.
TEST_F(ConstructorDialogsTest, EveryConstructorListsItsPartsInOrder) {
  Play();
  for (const ConstructorType type : EnumValues<ConstructorType>()) {
    std::vector<ConstructorPartType> listed;
    for (const auto& part : ConstructorViewSetup::Shipped().Get(type).parts) listed.push_back(part.type);
    EXPECT_EQ(listed, ConstructorUtils::GetPartType(type)) << EnumName(type);
  }
}

TEST_F(ConstructorDialogsTest, ANewPartIsSavedAtOnceAndFliesIntoItsPlace) {
  Play();
  Win(SILVER, PART_02);
  // Checked before the dialog is answered, since ownership must not wait for the tap or the
  // flight.
  EXPECT_TRUE(ConstructorUtils::IsPartOwned(SILVER, PART_02));
  // Looked up before the tap, so the same object can be followed to its slot while the dialog
  // closes.
  const Ref<Object> part = The<ItemDialog>().GetObject()->Find("prize/icon/part");

  Tap("apply");
  Wait(1.6);
  const Ref<Object> slot = The<ConstructorItemViewSetup>().Slot(2);
  EXPECT_NEAR(part->WorldRect().min.x, slot->WorldRect().min.x, 0.01);
  EXPECT_NEAR(part->WorldRect().max.y, slot->WorldRect().max.y, 0.01);
  Wait(0.8);
  EXPECT_FALSE(HasDialog("ItemDialog"));
  EXPECT_EQ(Rubies(), 0);
}

TEST_F(ConstructorDialogsTest, AReceivedPartLiesOnItsCardAtItsBlueprintSizeAndOnlyASliverIsEnlarged) {
  Play();
  struct Shown {
    ConstructorPartType part;
    Vec2 size;
  };
  // The small gear as it is drawn on the blueprint, and the valve, too thin to see at that size.
  for (const auto& [part, size] : {Shown{PART_01, {60, 64}}, Shown{PART_05, {150, 100}}}) {
    Win(BRONZE, part);
    const Ref<Object> card = The<ItemDialog>().GetObject()->Find("prize/icon");
    EXPECT_EQ(card->Find("part")->Size(), size) << EnumName(part);
    EXPECT_GT(card->Size().x, size.x) << "the card frames it";
    // Closes the dialog before the next part is won, so that the next lookup finds the new card.
    Back();
    Wait(0.5);
  }
}

TEST_F(ConstructorDialogsTest, ADuplicatePaysOneRubyHoweverTheDialogGoes) {
  // One GOLD PART_07 is owned from the start, which makes every later win of it a duplicate.
  Play("early", "home", [] { ConstructorUtils::SetPartCount(GOLD, PART_07, 1); });
  // The ruby must come by selling, going back, leaving the scene or restarting the game, and the
  // balance has to survive the restart.
  const std::function<void()> exits[] = {[&] { Tap("sell"); }, [&] { Back(); }, [&] { LoadScene("home"); },
                                         [&] { Restart(); }};
  for (double rubies = 1; const auto& leave : exits) {
    Win(GOLD, PART_07);
    leave();
    Wait(0.1);
    EXPECT_FALSE(HasDialog("ItemDialog"));
    // The expected balance rises by one per exit, from 1 to 4, so both a lost and a doubled
    // payment show up.
    EXPECT_EQ(Rubies(), rubies++);
  }
  EXPECT_EQ(ConstructorUtils::GetPartCount(GOLD, PART_07), 1);
}

TEST_F(ConstructorDialogsTest, PagingStopsAtBothEnds) {
  Play("mid", "laboratory");
  OpenConstructor();
  Tap("previous");
  EXPECT_EQ(TextOf("machineName"), "Bronze pump");
  // More steps than there are pages to the end. A single step back must then reach the page before
  // the last, so the surplus taps may not be remembered.
  for (int i = 0; i < 7; ++i) Tap("next");
  EXPECT_EQ(TextOf("machineName"), "Gold twin pump");
  Tap("previous");
  EXPECT_EQ(TextOf("machineName"), "Gold pump");
}

TEST_F(ConstructorDialogsTest, ASetWhosePumpIsOwnedIsCompensatedOnce) {
  Play("late", "laboratory", [] { ConstructorUtils::SetAllPartsOwned(BRONZE); });
  // Read after the start, so that the balance of the prepared save drops out of the comparison.
  const double rubies = Rubies();
  OpenConstructor();
  EXPECT_FALSE(CanTap("craft"));
  EXPECT_TRUE(Shows("You own this pump"));

  // The button is disabled for an owned pump, so the method is called directly. The first call
  // pays 15 rubies once confirmed, and the second must neither open the dialog nor pay again.
  The<ConstructorDialog>().CraftMachine();
  Wait(0.3);
  Tap("ok");
  The<ConstructorDialog>().CraftMachine();
  EXPECT_FALSE(HasDialog("ConstructorCompensationDialog"));
  EXPECT_EQ(Rubies(), rubies + 15);
}

}  // namespace

}  // namespace Korvane::Gushmore
