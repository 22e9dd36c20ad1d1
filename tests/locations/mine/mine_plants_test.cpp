/*
 * Runs the mine's tool plants above ground: paying for a batch, waiting for it and collecting
 * tools that fly into the stock. A batch is known by its stored start time, which is 0 while none
 * has been started, so tests age it by letting time pass or by writing an earlier start. Stocks,
 * wallet, messages and the analytics file then show what was granted and charged.
 */
#include <nlohmann/json.hpp>

#include <cmath>
#include <cstddef>
#include <string>
#include <vector>

#include "core/grants/game_balance_utils.h"
#include "core/messaging/messenger.h"
#include "engine/base/clock.h"
#include "engine/base/strings.h"
#include "engine/content/palette.h"
#include "engine/text/text.h"
#include "locations/mine/mine_test.h"
#include "platform/files/files.h"

namespace Korvane::Gushmore {
namespace {

class MinePlantsTest : public MineTest {
 protected:
  /// The tool of each use of a tool that analytics was told of, oldest first.
  std::vector<std::string> ReportedTools() const {
    std::vector<std::string> tools;
    // Each line holds one JSON event, and a missing file counts as empty. A line that does not
    // parse, or lacks a key asked for here, throws and fails the test.
    for (const std::string& line : Split(ReadFile(folder.Path() / "analytics.jsonl").value_or(""), "\n")) {
      const auto event = nlohmann::json::parse(line);
      if (event.at("event") == "mineInstrument_use") tools.push_back(event.at("parameters").at("type"));
    }
    return tools;
  }

  /// The colour of a stock above ground.
  static Color LabelColor(const std::string& counter) {
    return Scenes::FindNamed(counter)->Find("label")->Get<Text>()->GetColor();
  }
};

TEST_F(MinePlantsTest, APlantIsPaidWorksThroughARestartAndIsCollected) {
  Play("mid", "mine");
  EXPECT_EQ(Controls("make").size(), 1U);
  const double money = Balance(CounterType::MONEY);
  Tap("make");
  EXPECT_EQ(Balance(CounterType::MONEY), money - 500'000);
  EXPECT_FALSE(CanTap("make"));

  // Nine minutes across the restart are not enough, but the tenth is, so the start time has to
  // outlive the game.
  Restart(9 * 60, "mine");
  EXPECT_FALSE(CanTap("get"));
  Away(60);
  Wait(0.1);
  int created = 0;
  Messenger::AddListener(MessengerKeys::MINE_TOOL_CREATED, Action::Unowned([&created] { ++created; }));
  Tap("get");
  // The tap frees the plant at once, but the stock grows as the tools land: 10 now and 15 two
  // seconds later, with a message for each of the five.
  EXPECT_EQ(Stock(PICK), 10);
  EXPECT_TRUE(CanTap("make"));
  Wait(2);
  EXPECT_EQ(Stock(PICK), 15);
  EXPECT_EQ(created, 5);
  EXPECT_EQ(TextOf("picks/label"), "x15");
}

TEST_F(MinePlantsTest, ToolsStillFlyingWhenTheSceneEndsAreGranted) {
  Play("late", "mine", [] {
    for (const auto tool : {DYNAMITE, DYNAMITE_BIG})
      MineUtils::SetStartProductionTime(tool, Clock::UtcTicks() - kTicksPerHour);
  });
  const auto small = Stock(DYNAMITE);
  const auto big = Stock(DYNAMITE_BIG);
  Tap("mine_small_dynamite_plant/controls/get");
  Tap("mine_big_dynamite_plant/controls/get");
  // Leaves while the tools are still in the air, so the grant cannot depend on their landing.
  LoadScene("desert");
  Wait(2);
  EXPECT_EQ(Stock(DYNAMITE), small + 3);
  EXPECT_EQ(Stock(DYNAMITE_BIG), big + 2);
}

TEST_F(MinePlantsTest, EveryUseIsReportedButOnlyPicksAndBigDynamitesWhenGranted) {
  Play("mid", "mine");
  const std::size_t before = ReportedTools().size();
  for (const auto tool : {PICK, DYNAMITE, DYNAMITE_BIG}) {
    MineUtils::AppendAmount(tool, 2);
    // For picks and big dynamites a grant of 0 is reported too, and a grant of 2 is one report.
    // That makes three entries for each of them, against one for the small dynamite, from its use.
    MineUtils::AppendAmount(tool, 0);
    MineUtils::AppendAmount(tool, -1);
  }
  const std::vector<std::string> reported = ReportedTools();
  // Cuts off what was reported before the loop.
  EXPECT_THAT(std::vector(reported.begin() + static_cast<std::ptrdiff_t>(before), reported.end()),
              testing::ElementsAre("PICK", "PICK", "PICK", "DYNAMITE", "DYNAMITE_BIG", "DYNAMITE_BIG", "DYNAMITE_BIG"));
}

TEST_F(MinePlantsTest, WithoutTheMoneyAPlantStartsOnlyOnceTheShortfallIsPaid) {
  // One short of the 500,000 that a batch of picks costs.
  Play("mid", "mine", [] { Context::Wallet().SetCounterValue(CounterType::MONEY, 499'999); });
  Tap("make");
  EXPECT_TRUE(HasDialog("NoMoneyDialog"));
  EXPECT_EQ(MineUtils::GetStartProductionTime(PICK), 0);
  EXPECT_EQ(Balance(CounterType::MONEY), 499'999);

  const double diamonds = Balance(CounterType::DIAMONDS);
  Wait(0.3);
  Tap("ok");
  EXPECT_NE(MineUtils::GetStartProductionTime(PICK), 0);
  EXPECT_FALSE(CanTap("make"));
  EXPECT_EQ(Balance(CounterType::DIAMONDS), diamonds - 1);
  // One diamond brings its truncated price P in money: 499,999 + P - 500,000 = P - 1.
  EXPECT_EQ(Balance(CounterType::MONEY), std::trunc(GameBalanceUtils::GetDiamondPrice()) - 1) << "charged once";
}

TEST_F(MinePlantsTest, AnEmptyStockLeadsToTheShopAndAPackFillsIt) {
  Play("mid", "mine", [] {
    MineUtils::AppendPicksAmount(-10);
    Context::Wallet().SetCounterValue(CounterType::DIAMONDS, 50);
  });
  // The one plus belongs to the picks, which are now at 0, while both dynamites still have 10.
  EXPECT_EQ(Controls("plus").size(), 1U);
  EXPECT_EQ(TextOf("picks/label"), "x0");
  EXPECT_EQ(LabelColor("picks"), ParseColor("red_light"));
  EXPECT_EQ(LabelColor("dynamites"), ParseColor("green_light"));
  GoDown();
  EXPECT_FALSE(CanTap("pickCard/tool"));
  for (const char* control : {"plus", "medium/buy", "buy"}) {
    Tap(control);
    Wait(0.3);
  }
  EXPECT_THAT(Dialogs(), testing::ElementsAre("MinePremShopDialog"));
  // The pack costs 40 of the 50 diamonds and adds 30, 6 and 3 to stocks of 0, 10 and 10.
  EXPECT_EQ(TextOf("ownPicks/label"), "30");
  EXPECT_EQ(TextOf("ownSmall/label"), "16");
  EXPECT_EQ(TextOf("ownBig/label"), "13");
  EXPECT_EQ(TextOf("ownDiamonds/label"), "10");

  Tap("close");
  EXPECT_FALSE(CanTap("plus"));
  EXPECT_EQ(LabelColor("picks"), ParseColor("green_light"));
  GoDown();
  EXPECT_TRUE(CanTap("pickCard/tool"));
}

}  // namespace
}  // namespace Korvane::Gushmore
