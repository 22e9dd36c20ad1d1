/*
 * Checks the rules of pump constructors without any dialog: part prices, ownership counts and the
 * pairing with machine types. Parts are granted through ConstructorUtils or written straight to
 * the store, and the results are read back through its queries.
 */
#include "progression/constructor/constructor_utils.h"
#include "support/rules_test.h"

namespace Korvane::Gushmore {
namespace {

using ConstructorUtilsTest = RulesTest;

TEST_F(ConstructorUtilsTest, TheFirstPartIsFreeAndEachOneRaisesThePrice) {
  constexpr ConstructorType kType = ConstructorType::GOLD_DOUBLE;
  for (const int price : {0, 50, 100, 150, 250, 350, 550, 850, 1250, 1900, 2850, 4300, 6450, 9700, 14550}) {
    // The price depends on the parts already owned: 0 with none, 50 with one, 14550 with fourteen.
    // The fifteenth grant then empties the list of missing parts.
    EXPECT_EQ(ConstructorUtils::GetPartPrice(kType), price);
    ConstructorUtils::SetPartCount(kType, ConstructorUtils::GetNotOwnedParts(kType).back(), 1);
  }
  EXPECT_TRUE(ConstructorUtils::GetNotOwnedParts(kType).empty());
}

TEST_F(ConstructorUtilsTest, OwningAllPartsFillsOnlyTheGapsOfThatConstructor) {
  // Three copies must survive the filling, and they still count as one owned part in the total of
  // 15.
  Store().SetLong("ConstructorUtils.HAVE_PART_SILVER_PART_07", 3);
  ConstructorUtils::SetAllPartsOwned(ConstructorType::SILVER);
  EXPECT_EQ(ConstructorUtils::GetOwnedPartsCount(ConstructorType::SILVER), 15);
  EXPECT_EQ(ConstructorUtils::GetPartCount(ConstructorType::SILVER, ConstructorPartType::PART_07), 3);
  EXPECT_EQ(ConstructorUtils::GetOwnedPartsCount(ConstructorType::SILVER_DOUBLE), 0);
}

TEST_F(ConstructorUtilsTest, EachConstructorBuildsThePumpOfItsName) {
  for (const ConstructorType type : EnumValues<ConstructorType>()) {
    const MachineType pump = ConstructorUtils::GetMachineType(type);
    EXPECT_EQ(EnumName(pump), EnumName(type));
    EXPECT_EQ(ConstructorUtils::FindByMachine(pump), type);
  }
  // An ordinary pump has no constructor, so the lookup must come back empty.
  EXPECT_FALSE(ConstructorUtils::FindByMachine(MachineType::NORMAL));
}

}  // namespace
}  // namespace Korvane::Gushmore
