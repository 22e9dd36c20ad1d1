/*
 * Checks the rules for opening locations, for contracts and for mine tools against the stored
 * state, without loading a scene. Tests move the time with Advance, so a wait can be checked to
 * the tick. Reading a location's state can itself open it and send a message, which is why
 * messages are recorded before a wait starts.
 */
#include "locations/contracts/contract_utils.h"
#include "locations/mine/mine_utils.h"
#include "locations/table/location_utils.h"
#include "support/rules_test.h"
#include "tutorial/model/tutorial_utils.h"

namespace Korvane::Gushmore {
namespace {

using enum LocationType;
using LocationRules = RulesTest;
using ContractRules = RulesTest;
using MineRules = RulesTest;

TEST_F(LocationRules, AFreshGameOffersThePricedPlacesAndHidesTheRest) {
  for (const auto type : {HOME, BANK, MAP, EVENT_SAND_DUNES})
    EXPECT_EQ(LocationUtils::GetLocationState(type), LocationState::OPENED) << EnumName(type);
  for (const auto type : {DESERT, JUNGLE, MARS})
    EXPECT_EQ(LocationUtils::GetLocationState(type), LocationState::WAIT_FOR_PURCHASE) << EnumName(type);
  for (const auto type : {TAX, CASINO, ISLAND, BIG_CITY, FORGE})
    EXPECT_EQ(LocationUtils::GetLocationState(type), LocationState::HIDDEN) << EnumName(type);
}

TEST_F(LocationRules, ATimedUnlockEndsOnTheMinuteAndIsAnnouncedOnce) {
  const auto& openings = Record(MessengerKeys::LOCATION_OPEN_STATE_CHANGED);
  LocationUtils::StartUnlock(BIG_CITY);
  // The city's wait is 240 minutes: one tick before the end it is still unlocking, and on the last
  // tick it is open.
  Advance(240 * kTicksPerMinute - 1);
  EXPECT_EQ(LocationUtils::GetLocationState(BIG_CITY), LocationState::UNLOCKING);
  Advance(1);
  EXPECT_EQ(LocationUtils::GetLocationState(BIG_CITY), LocationState::OPENED);
  // A second read must not announce the opening again.
  EXPECT_EQ(LocationUtils::GetLocationState(BIG_CITY), LocationState::OPENED);
  EXPECT_EQ(openings.size(), 1U);

  // A start at the largest 64-bit value leaves no room to add a wait without overflow, and the
  // place still has to count as unlocking.
  LocationUtils::SetStartUnlockTime(FORGE, INT64_MAX);
  EXPECT_EQ(LocationUtils::GetLocationState(FORGE), LocationState::UNLOCKING);
}

TEST_F(LocationRules, TheSpecialRuleLooksOnlyAtTheWaitAndOpensSilently) {
  // The opened flag is set, yet with no wait started the special rule still answers HIDDEN.
  LocationUtils::SetOpenedSilent(MINE, true);
  EXPECT_EQ(LocationUtils::GetSpecialLocationsState(MINE), LocationState::HIDDEN);

  const auto& openings = Record(MessengerKeys::LOCATION_OPEN_STATE_CHANGED);
  LocationUtils::StartUnlock(LABORATORY);
  Wallet().SetCounterValue(CounterType::MONEY, 333);
  EXPECT_EQ(LocationUtils::GetLocationState(LABORATORY), LocationState::UNLOCKING);
  // One more coin turns the general state from UNLOCKING to WAIT_FOR_PURCHASE, while the special
  // rule ignores the money and keeps to the wait.
  Wallet().SetCounterValue(CounterType::MONEY, 334);
  EXPECT_EQ(LocationUtils::GetLocationState(LABORATORY), LocationState::WAIT_FOR_PURCHASE);
  EXPECT_EQ(LocationUtils::GetSpecialLocationsState(LABORATORY), LocationState::UNLOCKING);

  Advance(30 * kTicksPerMinute);
  EXPECT_EQ(LocationUtils::GetSpecialLocationsState(LABORATORY), LocationState::OPENED);
  EXPECT_TRUE(LocationUtils::IsOpened(LABORATORY));
  // Opening through the special rule sends no message, unlike the city's opening through the
  // general one.
  EXPECT_TRUE(openings.empty());
}

TEST_F(LocationRules, TheCasinoShowsAfterAVisitOrTheMineTutorial) {
  LocationUtils::AppendVisits(CASINO, 1);
  EXPECT_EQ(LocationUtils::GetLocationState(CASINO), LocationState::OPENED);
  // The visit is taken back so that the second check rests on the tutorial.
  LocationUtils::SetVisits(CASINO, 0);
  TutorialUtils::SetFinished(TUTOR_BRANCH::MINE, 710, true);
  EXPECT_EQ(LocationUtils::GetLocationState(CASINO), LocationState::OPENED);
}

TEST_F(LocationRules, AResetClosesTheOrdinaryPlacesOnly) {
  for (const auto type : {DESERT, MINE, ISLAND}) {
    LocationUtils::SetOpened(type, true);
    LocationUtils::AppendVisits(type, 7);
  }
  LocationUtils::ClearState();

  EXPECT_FALSE(LocationUtils::IsOpened(DESERT));
  EXPECT_EQ(LocationUtils::GetVisitsCount(DESERT), 0);
  EXPECT_TRUE(LocationUtils::IsOpened(MINE));
  EXPECT_EQ(LocationUtils::GetVisitsCount(ISLAND), 7);
  // The city had not been opened before this reset, so no wait starts for it.
  EXPECT_EQ(LocationUtils::GetLocationState(BIG_CITY), LocationState::HIDDEN);
}

TEST_F(LocationRules, AResetStartsTheWaitOfAReachedCityAgain) {
  LocationUtils::SetOpened(BIG_CITY, true);
  LocationUtils::ClearState();
  EXPECT_EQ(LocationUtils::GetLocationState(BIG_CITY), LocationState::UNLOCKING);

  // A second reset, with the city still waiting, moves the start of its wait to the present.
  Advance(kTicksPerHour);
  LocationUtils::ClearState();
  EXPECT_EQ(LocationUtils::GetStartUnlockTime(BIG_CITY), clock.utc);
}

TEST_F(ContractRules, TimeCountsOnlyWhileEnabledAndIsNeverNegative) {
  ContractUtils::Sign(55);
  EXPECT_EQ(ContractUtils::GetContractCourse(), 55);
  EXPECT_EQ(ContractUtils::GetTimeLeft(), 1200);
  ContractUtils::DisableContract();
  EXPECT_EQ(ContractUtils::GetTimeLeft(), 0);

  // Setting a time enables the contract again, and a negative time is stored as 0.
  ContractUtils::SetTimeLeft(-5);
  EXPECT_TRUE(ContractUtils::IsEnabled());
  EXPECT_EQ(Store().GetLong("ContractUtils.CONTRACT_TIME_LEFT"), 0);
}

TEST_F(MineRules, EachToolHasItsOwnStockAndMessage) {
  const auto& changes = Record(MessengerKeys::DYNAMITES_SMALL_COUNT_CHANGED);
  MineUtils::AppendPicksAmount(5);
  MineUtils::AppendBigDynamitesAmount(7);
  MineUtils::AppendSmallDynamitesAmount(3);
  // Append returns the new amount: 3 - 1 is 2.
  EXPECT_EQ(MineUtils::AppendSmallDynamitesAmount(-1), 2);

  EXPECT_EQ(Store().GetLong("MineUtils.PICKS"), 5);
  EXPECT_EQ(Store().GetLong("MineUtils.DYNAMITES_BIG"), 7);
  // The picks and big dynamites add nothing to this record. The assertion also guards the index
  // used below.
  ASSERT_EQ(changes.size(), 2U);
  EXPECT_EQ(changes[1].Get<MineGameToolType>(MessengerKeys::CHANGED_ITEM), MineGameToolType::DYNAMITE);
  EXPECT_EQ(changes[1].Get<int>(MessengerKeys::CHANGE_VALUE), -1);
  EXPECT_EQ(changes[1].Get<int>(MessengerKeys::UPDATED_VALUE), 2);
}

}  // namespace
}  // namespace Korvane::Gushmore
