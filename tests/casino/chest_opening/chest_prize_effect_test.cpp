/*
 * Checks both ends of a prize's flight: small and near the chest one frame after its cell is
 * switched on, and at full size in the cell about two seconds later.
 */
#include "casino/chest_opening/chest_prize_effect.h"

#include "support/engine_test.h"

namespace Korvane::Gushmore {
namespace {

using ChestPrizeEffectTest = EngineTest;

TEST_F(ChestPrizeEffectTest, ACellThrowsItsPrizeOutOfTheChestAsItStartsAndSettlesInPlace) {
  LoadScene(R"(<object name="chest" at="0 -3"/>
               <object name="cell" at="2 1" active="false"><ChestPrizeEffect prize="#card"/><object name="card"/></object>)");
  // The cell is loaded inactive, so the start is known before it wakes.
  Named<ChestPrizeEffect>("cell")->SetStart(Named("chest"));
  Named("cell")->SetActive(true);
  Frames(1);
  const Ref<Object> card = Named("card");
  EXPECT_LT(Distance(card->Position(), {0, -3}), 0.5F) << "it leaves from the chest";
  EXPECT_LT(card->Scale().x, 0.2F);
  RunFor(1.9);
  EXPECT_THAT(card->Position(), IsAt(2, 1));
  EXPECT_THAT(card->Scale(), IsAt(1, 1));
}

}  // namespace
}  // namespace Korvane::Gushmore
