#include "casino/pump_prizes/pump_prize.h"

#include <algorithm>
#include <cmath>

#include "casino/chests/chest_utils.h"
#include "casino/pump_prizes/forgotten_prizes.h"
#include "core/messaging/messenger.h"
#include "core/sessions/constants.h"
#include "locations/table/location_utils.h"
#include "support/percent_rolls.h"
#include "support/pump_test.h"

namespace Korvane::Gushmore {
namespace {

using PumpPrizeTest = PumpTest;

double Rubies() { return Context::Wallet().GetCounterValue(CounterType::RUBIES); }

TEST_F(PumpPrizeTest, TheFirstChestComesWithTheDesertAndIsPickedUpByATap) {
  PlayWith(MachineType::NORMAL, [] { Context::DataHelper().SetLong(Constants::FIRST_CHEST, 0); });
  Stroke();
  EXPECT_FALSE(Scenes::Find<PumpPrize>());

  LocationUtils::SetOpened(LocationsContainer::Get(LocationType::DESERT), true);
  const auto chests = ChestUtils::GetChestsCount(ChestType::BRONZE);
  Stroke();
  EXPECT_FALSE(CanTap("pump_prize")) << "it is still rising";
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
  const Ref<Object> chest = prize.GetObject();
  const float ground = chest->Position().y;
  prize.OnPointerDown({});
  EXPECT_EQ(chest->OwnSorting()->order, 1);
  EXPECT_EQ(chest->Find("icon")->OwnSorting()->order, 20);
  EXPECT_TRUE(chest->Find("icon")->OwnSorting()->inheritsLayer) << "the picture keeps following the dialogs";
  Frames(12);
  EXPECT_NEAR(chest->Position().y - ground, 0.03F, 0.01F) << "it takes 0.9 s to lift by 0.5, easing in";
  float rocked = 0;
  while (chest) {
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
  Messenger::Broadcast(MessengerKeys::FORGOTTEN_PRIZES);
  EXPECT_EQ(Rubies(), rubies + 1);
  Wait(2);
  Messenger::Broadcast(MessengerKeys::FORGOTTEN_PRIZES);

  Restart();
  UntilPumpStands();
  EXPECT_EQ(Rubies(), rubies + 1);
  ASSERT_EQ(Scenes::FindAll<PumpPrize>().size(), 1U);
  EXPECT_EQ(The<PumpPrize>().GetType(), PrizeType::CaseGold);
  EXPECT_EQ(ForgottenPrizes::GetCount(PrizeType::CaseGold), 0);
}

TEST_F(PumpPrizeTest, QuittingKeepsLyingRubiesButNotOneThatWasPickedUp) {
  PlayWith(MachineType::NORMAL);
  const double rubies = Rubies();
  Pump().ReturnPrizes(PrizeType::Ruby, 3, PrizeType::NONE);
  Wait(2);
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
  for (const auto& [roll, grade] : {std::pair{60, CaseBronze}, {61, CaseSilver}, {90, CaseSilver}, {91, CaseGold}}) {
    RigNextPercentRoll([wanted = roll](int drawn) { return drawn == wanted; });
    The<PumpPrize>().SetPrize(Case, NONE);
    EXPECT_EQ(The<PumpPrize>().GetType(), grade) << roll;
  }
}

}  // namespace
}  // namespace Korvane::Gushmore
