#include "casino/pump_prizes/pump_prize.h"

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
