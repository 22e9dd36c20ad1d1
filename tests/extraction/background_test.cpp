/*
 * Runs the background context, which fills containers and pays passive income, on bare engine
 * frames. Launch creates it from its template; destroying its object stands for quitting, and a
 * second Launch for the next start. Played time comes from frames and absent time from moving the
 * clock, and the two are paid by different rules, which is what the expected sums separate.
 */
#include "core/premium/prem_purchase_utils.h"
#include "engine/content/template.h"
#include "engine/engine.h"
#include "engine/scene/scenes.h"
#include "extraction/background_game_context.h"
#include "extraction/containers/container_utils.h"
#include "extraction/containers/home_container_utils.h"
#include "extraction/passive/passive_extraction_controller.h"
#include "extraction/upgrades/location_upgrade_utils.h"
#include "support/rules_test.h"

namespace Korvane::Gushmore {
namespace {

using enum LocationUpgradeType;
constexpr ContainerType kHome = ContainerType::HOME;

class Background : public RulesTest {
 protected:
  // The engine's state would otherwise reach the next test.
  void TearDown() override { Engine::Shutdown(); }

  static void Launch() {
    Template("extraction/background").Instantiate();
    Play(0.5);
  }

  // Turns seconds into frames; a fraction of a frame is rounded up to a whole one.
  static void Play(double seconds) {
    for (int frame = 0; frame < seconds * Time::kFramesPerSecond; ++frame) Engine::Frame();
  }

  /// A volume of 1,000 and a rate of 10, which the silver barrel makes 1,500 and 12.
  static void BuySilverBarrel() {
    LocationUpgradeUtils::AppendUpgrades(BARREL_BARREL, 1);
    LocationUpgradeUtils::AppendUpgrades(BARREL_PETROL, 2);
    LocationUpgradeUtils::AppendUpgrades(BARREL_PETROL_SALE, 9);
    HomeContainerUtils::SetActiveHomeContainer(HomeContainerType::SILVER);
  }

  // The clock has to move between pausing and resuming for the time to count as an absence.
  void Away(Ticks time) {
    Engine::SetPaused(true);
    Advance(time);
    Engine::SetPaused(false);
  }

  static ContainerExtractionController& Containers() { return *BackgroundGameContext::ContainerExtractionController(); }
  static std::int64_t Filling() { return ContainerUtils::GetContainerFilling(kHome); }
};

TEST_F(Background, TheBarrelsRateFactorCountsOnlyWhilePlaying) {
  Launch();
  BuySilverBarrel();
  Play(3);
  // Three seconds played at 12 give 36, and ten seconds away at the plain 10 bring it to 136.
  EXPECT_EQ(Filling(), 36);
  Away(10 * kTicksPerSecond);
  EXPECT_EQ(Filling(), 136);
  // The missing 1364 at 10 a second take 136.4 seconds, counted as 136.
  EXPECT_EQ(Containers().GetMinSecondsToFill(), 136) << "away, the plain rate fills the silver barrel's volume";
  EXPECT_FALSE(Containers().HasAtLeastOneFull());
  ContainerUtils::ChangeContainerProductsCount(kHome, 1064, 1500);
  // The filling is now 1200, and the last 300 at 10 a second take 30.
  EXPECT_EQ(Containers().GetMinSecondsToFill(), 30) << "past the plain volume";

  Away(kTicksPerDay);
  Play(1);
  EXPECT_EQ(Filling(), 1500);
  EXPECT_TRUE(Containers().HasAtLeastOneFull());
  EXPECT_EQ(Containers().GetMinSecondsToFill(), 0);

  HomeContainerUtils::SetActiveHomeContainer(HomeContainerType::NORMAL);
  Play(1);
  // The normal barrel holds 1000, so the surplus of the silver one is lost.
  EXPECT_EQ(Filling(), 1000);
}

TEST_F(Background, TheTimeBetweenPausingAndQuittingIsPaidAtTheNextLaunch) {
  BuySilverBarrel();
  Launch();
  Engine::SetPaused(true);
  Advance(20 * kTicksPerSecond);
  // Destroyed while still paused, the context never sees the game resume, and the 20 seconds must
  // be paid by the next launch: with the five after them, 25 times 10.
  Scenes::Find<BackgroundGameContext>()->GetObject()->Destroy();
  Engine::SetPaused(false);
  Play(0.1);
  Advance(5 * kTicksPerSecond);

  Launch();
  EXPECT_EQ(Filling(), 250);
}

TEST_F(Background, AfterAKillOnlyTheTimeSinceIsPaid) {
  // What is saved at the moment of the kill is all that the next launch finds.
  const auto killFor = [this](int seconds) {
    // The copy is taken before the context goes and put back afterwards, which discards anything
    // written on the way out, as a kill would.
    const SaveData saved = Context::DataHelper().GetData();
    Scenes::Find<BackgroundGameContext>()->GetObject()->Destroy();
    Play(0.1);
    Context::DataHelper().ApplyData(saved);
    Advance(seconds * kTicksPerSecond);
    Launch();
  };
  BuySilverBarrel();
  Launch();
  Away(20 * kTicksPerSecond);
  // The clock jumps here without a pause, which pays nothing.
  Advance(kTicksPerSecond);
  Play(1);
  killFor(5);
  // 20 seconds away at 10, one played at 12 and five after the kill at 10.
  EXPECT_EQ(Filling(), 200 + 12 + 50);

  Away(kTicksPerDay);
  Advance(kTicksPerHour);
  // The barrel was full during the day and the hour. If they were still open after the collect,
  // the launch would pay them again; three seconds at 10 are all that is due.
  Containers().Collect(kHome, 1);
  killFor(3);
  EXPECT_EQ(Filling(), 30) << "the collected barrel is full again";
}

TEST_F(Background, ACollectPaysWhatIsSavedAndAVideoTriplesIt) {
  Launch();
  BuySilverBarrel();
  Away(100 * kTicksPerSecond);
  ASSERT_TRUE(Containers().TryCollectContainer(kHome));
  Containers().Collect(kHome, 2);
  // The 100 seconds filled 1000, which with the video's 2 comes to 3000.
  EXPECT_EQ(Balance(CounterType::OIL), 3000);
  EXPECT_EQ(Filling(), 0);

  Play(1);
  ContainerUtils::ChangeContainerProductsCount(kHome, -Filling(), 1000);
  EXPECT_FALSE(Containers().TryCollectContainer(kHome));
  // An empty barrel is refused by the check, and collecting it anyway pays nothing.
  EXPECT_EQ(Containers().Collect(kHome, 1).oil, 0);
}

TEST_F(Background, OnlyAFullLuckyBarrelHoldsRubies) {
  Launch();
  LocationUpgradeUtils::AppendUpgrades(BARREL_BARREL, 1);
  const auto rubiesIn1000Collects = [](HomeContainerType barrel, std::int64_t missing) {
    HomeContainerUtils::SetActiveHomeContainer(barrel);
    const std::int64_t volume = Containers().GetContainerVolume(kHome);
    int rubies = 0;
    for (int collect = 0; collect < 1000; ++collect) {
      // The barrel was emptied by the previous collect, and no frame runs in between, so it holds
      // exactly the volume less what is missing.
      ContainerUtils::ChangeContainerProductsCount(kHome, volume - missing, volume);
      rubies += Containers().Collect(kHome, 1).ruby ? 1 : 0;
    }
    return rubies;
  };
  // About one full cactus barrel in fifty holds a ruby; the wide tolerance allows for chance. A
  // single unit missing rules it out.
  EXPECT_NEAR(rubiesIn1000Collects(HomeContainerType::CACTUS, 0), 20, 12);
  EXPECT_EQ(rubiesIn1000Collects(HomeContainerType::CACTUS, 1), 0);
  EXPECT_EQ(rubiesIn1000Collects(HomeContainerType::GOLD, 0), 0);
}

TEST_F(Background, PassiveIncomeFollowsUpgradesAndVipAndNeedsPlayTime) {
  Launch();
  LocationUpgradeUtils::AppendUpgrades(DESERT_ARAB, 1);
  Play(60);
  EXPECT_EQ(Balance(CounterType::OIL), 3000);

  PremPurchaseUtils::SetPurchased(PremPurchaseType::VIP, true);
  Play(1);
  // VIP doubles the 50 a second.
  EXPECT_EQ(Balance(CounterType::OIL), 3100);

  // With time at a standstill neither two seconds of frames nor an hour away may pay.
  Time::SetScale(0);
  Play(2);
  Away(kTicksPerHour);
  EXPECT_EQ(Balance(CounterType::OIL), 3100);
}

TEST_F(Background, PassiveIncomeStartedAgainComesAtOnceAndThenEverySecond) {
  LocationUpgradeUtils::AppendUpgrades(DESERT_ARAB, 1);
  Launch();
  EXPECT_EQ(Balance(CounterType::OIL), 0) << "the first start waits a second";
  // The restart pays at once and begins a new second: nothing more after 0.95, the next 50 after
  // 1.05.
  BackgroundGameContext::PassiveExtractionController()->Reinitialize();
  EXPECT_EQ(Balance(CounterType::OIL), 50);
  Play(0.95);
  EXPECT_EQ(Balance(CounterType::OIL), 50);
  Play(0.1);
  EXPECT_EQ(Balance(CounterType::OIL), 100);
}

TEST_F(Background, NothingOfAReplacedSaveKeepsPaying) {
  BuySilverBarrel();
  LocationUpgradeUtils::AppendUpgrades(DESERT_ARAB, 1);
  Launch();
  // The running context keeps its controllers, but the upgrades they paid for are gone with the
  // old save.
  Context::ReplaceSave({});
  Play(2);
  EXPECT_EQ(Filling(), 0);
  EXPECT_EQ(Balance(CounterType::OIL), 0);
}

}  // namespace
}  // namespace Korvane::Gushmore
