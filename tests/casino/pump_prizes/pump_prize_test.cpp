/*
 * Follows the prizes that fall beside the pump from the drop to the wallet. Some tests let strokes
 * bring a chest, the others drop or return prizes directly, and then they pick them up, leave or
 * restart the game. A prize that was picked up has to be credited exactly once, even if the player
 * leaves during its flight, while one still lying has to be there again after a restart. The last
 * test measures in pixels whether prizes dropped together stay clear of each other and of the
 * navigation.
 */
#include "casino/pump_prizes/pump_prize.h"

#include <algorithm>
#include <cmath>

#include "casino/chests/chest_utils.h"
#include "casino/pump_prizes/forgotten_prizes.h"
#include "core/messaging/messenger.h"
#include "core/sessions/constants.h"
#include "engine/base/preferences.h"
#include "engine/inspect/inspector.h"
#include "engine/render/sprite_renderer.h"
#include "locations/table/location_utils.h"
#include "support/percent_rolls.h"
#include "support/pump_test.h"

namespace Korvane::Gushmore {
namespace {

using PumpPrizeTest = PumpTest;

double Rubies() { return Context::Wallet().GetCounterValue(CounterType::RUBIES); }

TEST_F(PumpPrizeTest, TheFirstChestComesWithTheDesertAndIsPickedUpByATap) {
  // Zero marks the first chest as not yet given. It is written by the callback so that the pump
  // scene already finds it.
  PlayWith(MachineType::NORMAL, [] { Context::DataHelper().SetLong(Constants::FIRST_CHEST, 0); });
  Stroke();
  EXPECT_FALSE(Scenes::Find<PumpPrize>());

  LocationUtils::SetOpened(LocationsContainer::Get(LocationType::DESERT), true);
  const auto chests = ChestUtils::GetChestsCount(ChestType::BRONZE);
  Stroke();
  EXPECT_FALSE(CanTap("pump_prize")) << "it is still rising";
  // The strokes give the chest time to land, and the count of one shows that they bring no second
  // first chest.
  for (int stroke = 0; stroke < 8; ++stroke) Stroke();
  ASSERT_EQ(Scenes::FindAll<PumpPrize>().size(), 1U);
  Tap("pump_prize");
  Wait(1.5);
  EXPECT_EQ(ChestUtils::GetChestsCount(ChestType::BRONZE), chests + 1);
  EXPECT_FALSE(Scenes::Find<PumpPrize>());
}

TEST_F(PumpPrizeTest, APickedUpChestLiftsOffSlowlyAndRocksAboveThePanelsOnItsWay) {
  PlayWith(MachineType::NORMAL);
  Pump().DropChest(PrizeType::CaseSilver);
  WaitUntil([this] { return CanTap("pump_prize"); });
  PumpPrize& prize = The<PumpPrize>();
  // The handle turns empty when the object is destroyed, which ends the loop below. The plain
  // reference to the prize must not be used after that.
  const Ref<Object> chest = prize.GetObject();
  const float ground = chest->Position().y;
  prize.OnPointerDown({});
  EXPECT_EQ(chest->OwnSorting()->order, 1);
  // The picture is raised on its own, far above the chest's order of 1, so that it passes over the
  // panels.
  EXPECT_EQ(chest->Find("icon")->OwnSorting()->order, 20);
  EXPECT_TRUE(chest->Find("icon")->OwnSorting()->inheritsLayer) << "the picture keeps following the dialogs";
  Frames(12);
  EXPECT_NEAR(chest->Position().y - ground, 0.03F, 0.01F) << "it takes 0.9 s to lift by 0.5, easing in";
  float rocked = 0;
  while (chest) {
    // The largest tilt of the whole flight is kept, whichever way it leans; the limits below ask
    // for a visible but gentle rocking.
    rocked = std::max(rocked, std::abs(chest->Rotation()));
    Frames(1);
  }
  EXPECT_GT(rocked, 0.02F);
  EXPECT_LE(rocked, 0.2F);
}

TEST_F(PumpPrizeTest, LeavingGrantsWhatFliesOnceAndKeepsWhatLies) {
  PlayWith(MachineType::NORMAL);
  const double rubies = Rubies();
  Pump().DropDiamond();
  Wait(2);
  Tap("pump_prize");
  Pump().DropChest(PrizeType::CaseGold);
  // The ruby is in flight and the chest still lies. The ruby must be credited at once, and the
  // second message, sent after its flight is over, must not credit it again.
  Messenger::Broadcast(MessengerKeys::FORGOTTEN_PRIZES);
  EXPECT_EQ(Rubies(), rubies + 1);
  Wait(2);
  Messenger::Broadcast(MessengerKeys::FORGOTTEN_PRIZES);

  Restart();
  UntilPumpStands();
  EXPECT_EQ(Rubies(), rubies + 1);
  ASSERT_EQ(Scenes::FindAll<PumpPrize>().size(), 1U);
  EXPECT_EQ(The<PumpPrize>().GetType(), PrizeType::CaseGold);
  // Once the chest lies by the pump again it is no longer stored, or the next start would bring it
  // twice.
  EXPECT_EQ(ForgottenPrizes::GetCount(PrizeType::CaseGold), 0);
}

TEST_F(PumpPrizeTest, QuittingKeepsLyingRubiesButNotOneThatWasPickedUp) {
  PlayWith(MachineType::NORMAL);
  const double rubies = Rubies();
  // Puts three rubies back by the pump, as if they had been left there on an earlier visit.
  Pump().ReturnPrizes(PrizeType::Ruby, 3, PrizeType::NONE);
  Wait(2);
  // Stores three lying rubies. One is then picked up and a new one falls, so the restart has to
  // work from the later state: 3 - 1 + 1 = 3 lying and one credited.
  Messenger::Broadcast(MessengerKeys::FORGOTTEN_PRIZES);
  Tap("pump_prize");
  Pump().DropDiamond();

  Restart();
  UntilPumpStands();
  EXPECT_EQ(Rubies(), rubies + 1);
  EXPECT_EQ(Scenes::FindAll<PumpPrize>().size(), 3U);
}

TEST_F(PumpPrizeTest, AChestWithoutAGradeDrawsOne) {
  using enum PrizeType;
  PlayWith(MachineType::NORMAL);
  Pump().DropChest(CaseBronze);
  // The rolls stand on both sides of each border: up to 60 is bronze, 61 to 90 silver, and from 91
  // on gold.
  for (const auto& [roll, grade] : {std::pair{60, CaseBronze}, {61, CaseSilver}, {90, CaseSilver}, {91, CaseGold}}) {
    RigNextPercentRoll([wanted = roll](int drawn) { return drawn == wanted; });
    // The same chest is given a new prize each time, so its earlier grade must not influence the
    // draw.
    The<PumpPrize>().SetPrize(Case, NONE);
    EXPECT_EQ(The<PumpPrize>().GetType(), grade) << roll;
  }
}

/// What a prize lying by the pump shows: its picture, its pointing hand and, round a ruby, its glow.
struct LyingPrize {
  Rect picture;
  Rect hand;
  // Stays empty for a chest, and an empty rectangle overlaps nothing.
  Rect aura;
};

Rect Drawn(const Object& prize, const std::string& path) { return Inspector::PixelRect(*prize.Find(path)); }

TEST_F(PumpPrizeTest, AChestAndARubyDroppedTogetherLandApartWithTheirHandsAndClearOfTheNavigation) {
  // Shadows and outlines may brush one another.
  constexpr float kTouch = 4;
  // Both sides of the shared area must exceed the tolerance: a strip 3 pixels wide counts as a
  // touch however long it is.
  const auto overlap = [](const Rect& one, const Rect& other) {
    const Vec2 shared = one.Intersection(other).Size();
    return shared.x > kTouch && shared.y > kTouch;
  };
  for (const Vec2 size : {Vec2{720, 1280}, Vec2{720, 1600}}) {
    SCOPED_TRACE(size.y);
    options.size = size;
    // The prizes of the last visit are not brought back.
    PlayWith(MachineType::NORMAL, [] {
      for (const PrizeType kind : {PrizeType::Ruby, PrizeType::CaseGold}) ForgottenPrizes::Clear(kind);
    });
    // As on the device's first drops, which show both hands.
    Preferences::SetInt("first_drop_diamond", 0);
    // Zero brings back the chest's pointing hand, which the assertion below relies on.
    Context::DataHelper().SetLong(Constants::FIRST_CHEST_HAND, 0);
    Pump().DropDiamond();
    Pump().DropChest(PrizeType::CaseGold);
    // The prizes must have landed before they are measured, or their places would be those of the
    // fall.
    Wait(2);
    const Rect navigation = Inspector::PixelRect(*Scenes::FindNamed("hud/navigation"));
    std::vector<LyingPrize> prizes;
    for (const Ref<PumpPrize>& prize : Scenes::FindAll<PumpPrize>()) {
      const Object& object = *prize->GetObject();
      ASSERT_TRUE(object.Find("hand")->Get<SpriteRenderer>()->IsEnabled()) << "each points at itself";
      LyingPrize lying{Drawn(object, "icon"), Drawn(object, "hand"), {}};
      // The glow breathes: its widest reach counts.
      if (prize->GetType() == PrizeType::Ruby) {
        for (int frame = 0; frame < 60; ++frame) {
          for (const char* part : {"aura/glow", "aura/rays"}) {
            const Rect drawn = Drawn(object, part);
            // The first rectangle is taken as it is; each later one stretches it by both corners,
            // so the result holds every size the glow had in these frames.
            lying.aura = lying.aura.IsEmpty() ? drawn : lying.aura.Including(drawn.min).Including(drawn.max);
          }
          Frames(1);
        }
      }
      prizes.push_back(lying);
    }
    // Stops here if a prize is missing, since both places are read below.
    ASSERT_EQ(prizes.size(), 2U);
    for (const LyingPrize& prize : prizes) {
      for (const Rect& part : {prize.picture, prize.hand, prize.aura}) EXPECT_FALSE(overlap(part, navigation));
    }
    const LyingPrize& one = prizes[0];
    const LyingPrize& other = prizes[1];
    // The glow is left out, so it may shine behind the neighbour; pictures and hands have to stay
    // apart.
    for (const Rect& part : {one.picture, one.hand}) {
      EXPECT_FALSE(overlap(part, other.picture));
      EXPECT_FALSE(overlap(part, other.hand));
    }
    // The next size needs a game started anew, as the size is set in the options before
    // PlayWith().
    Quit();
  }
}

}  // namespace
}  // namespace Korvane::Gushmore
