/*
 * Checks the rules for stock, slots, waits and prices against a bare store and a clock that the
 * tests move. Some tests write odd values straight into the store, to show how a damaged save is
 * read.
 */
#include "casino/chests/chest_utils.h"
#include "core/premium/prem_purchase_utils.h"
#include "support/rules_test.h"

namespace Korvane::Gushmore {
namespace {

using ChestUtilsTest = RulesTest;

TEST_F(ChestUtilsTest, ANegativeStockReadsAsNoneButMustBeMadeUp) {
  const auto& changes = Record(MessengerKeys::CHEST_COUNT_CHANGED);
  Store().SetLong("PackUtils_pack_count_GOLD", -1);
  EXPECT_EQ(ChestUtils::GetChestsCount(ChestType::GOLD), 0);
  EXPECT_EQ(ChestUtils::PlaceChest(ChestType::GOLD, 8), ChestUtils::kNoSlot);
  // The debt is paid first: -1 + 1 leaves 0, not 1.
  EXPECT_EQ(ChestUtils::AddChests(ChestType::GOLD, 1), 0);
  EXPECT_EQ(changes.size(), 1U);
}

TEST_F(ChestUtilsTest, ChestsFillThreeSlotsAndAFourthForAVip) {
  ChestUtils::AddChests(ChestType::BRONZE, 5);
  for (const int slot : {1, 2, 3, 0}) EXPECT_EQ(ChestUtils::PlaceChest(ChestType::BRONZE, 1), slot);
  PremPurchaseUtils::SetPurchased(PremPurchaseType::VIP, true);
  for (const int slot : {4, 0}) EXPECT_EQ(ChestUtils::PlaceChest(ChestType::BRONZE, 1), slot);
  // Five were added and four placed; the two refused attempts took nothing from the stock.
  EXPECT_EQ(ChestUtils::GetChestsCount(ChestType::BRONZE), 1);

  // A type that no chest has makes the slot read as free, with no wait left.
  Store().SetLong("CASE_SLOT_2_TYPE", 77);
  EXPECT_EQ(ChestUtils::GetFreeSlot(), 2);
  EXPECT_EQ(ChestUtils::GetSlotTimeLeft(2), 0);
}

TEST_F(ChestUtilsTest, TimeAndSpeedUpsShortenTheWait) {
  ChestUtils::AddChests(ChestType::SILVER, 1);
  const auto slot = ChestUtils::PlaceChest(ChestType::SILVER, 3);
  ChestUtils::SetAdChestOpenTime(ChestType::BRONZE, clock.utc);
  Advance(kTicksPerHour);
  ChestUtils::SpeedUpSlot(slot, ChestUtils::kAdvertSpeedUp);
  // Of 180 minutes, 60 have passed and the advert takes 15, which leaves 105.
  EXPECT_EQ(ChestUtils::GetSlotTimeLeft(slot), 105 * kTicksPerMinute);
  EXPECT_EQ(ChestUtils::GetAdChestTimeLeft(ChestType::BRONZE, 4), 3 * kTicksPerHour);
  EXPECT_EQ(ChestUtils::GetAdChestTimeLeft(ChestType::GOLD, 4), 0);

  // Nothing can be subtracted from the smallest number without overflow, and the wait must still
  // read as 0.
  Store().SetLong("CASE_SLOT_1_TIME", INT64_MIN);
  ChestUtils::SpeedUpSlot(slot, ChestUtils::kDiamondSpeedUp);
  EXPECT_EQ(ChestUtils::GetSlotTimeLeft(slot), 0);
}

TEST_F(ChestUtilsTest, TheSpeedUpPriceIsCutInSinglePrecision) {
  // Even a price below one, 59 × 0.005 = 0.295, comes to 1.
  EXPECT_EQ(ChestUtils::GetSpeedUpPrice(59 * kTicksPerSecond, 0.005F), 1);
  // On paper 3600 × 0.005 is 18, so the 17 here and the full 180 for ten hours pin the rounding
  // down.
  EXPECT_EQ(ChestUtils::GetSpeedUpPrice(kTicksPerHour, 0.005F), 17);
  EXPECT_EQ(ChestUtils::GetSpeedUpPrice(10 * kTicksPerHour, 0.005F), 180);
}

}  // namespace
}  // namespace Korvane::Gushmore
