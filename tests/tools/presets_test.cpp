/*
 * Starts the game from the "early" and "late" presets and checks the state of play that they give.
 * The preset has to be chosen before Start.
 */
#include "core/boot/context.h"
#include "core/wallet/counter_manager.h"
#include "extraction/containers/container_utils.h"
#include "extraction/passive/passive_extraction_utils.h"
#include "locations/table/location_utils.h"
#include "support/game_test.h"

namespace Korvane::Gushmore {
namespace {

using PresetsTest = GameTest;

TEST_F(PresetsTest, AnEarlyPlayersBarrelFillsWhileTheGameIsClosed) {
  options.preset = "early";
  Start();
  EXPECT_EQ(LocationUtils::GetLocationState(LocationType::DESERT), LocationState::WAIT_FOR_PURCHASE);
  EXPECT_EQ(LocationUtils::GetSpecialLocationsState(LocationType::MINE), LocationState::UNLOCKING);

  Frames();
  Relaunch(90);
  Frames();
  EXPECT_EQ(ContainerUtils::GetContainerFilling(ContainerType::HOME), 90);
}

TEST_F(PresetsTest, ALatePlayerHasEveryPlaceAndEarnsFromTheBoot) {
  options.preset = "late";
  Start();
  for (const Location& location : LocationsContainer::GetAll())
    EXPECT_TRUE(LocationUtils::IsOpened(location)) << location.sceneName;

  const double before = Context::Wallet().GetCounterValue(CounterType::OIL);
  // Long enough for one payment of passive income and too short for two, so the gain must equal a
  // single payment. The check that income is above zero keeps the equality from passing as 0 == 0.
  Wait(1.5);
  EXPECT_GT(PassiveExtractionUtils::GetPassiveExtraction(), 0);
  EXPECT_EQ(Context::Wallet().GetCounterValue(CounterType::OIL) - before,
            PassiveExtractionUtils::GetPassiveExtraction());
}

}  // namespace
}  // namespace Korvane::Gushmore
