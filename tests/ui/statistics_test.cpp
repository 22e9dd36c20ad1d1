/*
 * Tests the statistics dialog by setting up containers and production times, opening it and
 * reading its texts, colours and bar positions. The figures are compared while the dialog stays
 * open, so the tests also cover its updates as stock and time change. A wait follows each such
 * change, to let the dialog catch up before it is read.
 */
#include "engine/content/palette.h"
#include "engine/text/text.h"
#include "engine/widgets/image.h"
#include "extraction/containers/container_utils.h"
#include "locations/mine/mine_utils.h"
#include "locations/table/location_utils.h"
#include "progression/forge/forge_utils.h"
#include "progression/research/research_utils.h"
#include "support/game_test.h"

namespace Korvane::Gushmore {
namespace {

/// As the rows' template has it.
constexpr float kTearMoveDistance = 336;

class StatisticsTest : public GameTest {
 protected:
  void OpenStatistics() {
    Tap("statisticsButton");
    Wait(0.3);
  }

  // Compares only the beginning of the text, because the seconds of a running clock cannot be
  // foretold. The path is relative to the dialog, and names the row first.
  static void ExpectFigure(const std::string& path, const std::string& start, const std::string& color) {
    const Ref<Text> text = Scenes::FindNamed("StatisticsDialog/" + path)->Get<Text>();
    EXPECT_TRUE(text->GetText().starts_with(start)) << path << " reads " << text->GetText();
    EXPECT_EQ(text->GetColor(), ParseColor(color)) << path;
  }
};

TEST_F(StatisticsTest, ARowFollowsItsContainer) {
  Play("mid");
  LocationUtils::SetOpened(LocationType::MARS, false);
  const std::int64_t volume = ContainerUtils::GetContainerVolume(ContainerType::DESERT);
  // Empties the container of whatever the preset left in it, so that the quarter added next reads
  // as exactly 25%.
  ContainerUtils::ChangeContainerProductsCount(ContainerType::DESERT, -volume, volume);
  ContainerUtils::ChangeContainerProductsCount(ContainerType::DESERT, volume / 4, volume);
  OpenStatistics();
  ExpectFigure("MARS/capacity", "x", "ink_soft");
  ExpectFigure("DESERT/percent", "25%", "red_shade");
  // Looks the object up at each call, so every reading is the current position.
  const auto tearHolderX = [] { return Scenes::FindNamed("StatisticsDialog/DESERT/fullMark")->LocalPosition().x; };
  const float quarterX = tearHolderX();

  ContainerUtils::ChangeContainerProductsCount(ContainerType::DESERT, volume / 4, volume);
  Wait(1);
  ExpectFigure("DESERT/percent", "50%", "gold_deep");
  const float halfX = tearHolderX();
  // Half a volume plus a whole one would make 150%, so the expected 100% also shows that stock is
  // capped at the volume.
  ContainerUtils::ChangeContainerProductsCount(ContainerType::DESERT, volume, volume);
  Wait(1);
  ExpectFigure("DESERT/percent", "100%", "green_deep");

  // A full bar puts the drop's holder back where the template has it; the drop stays put within it.
  EXPECT_NEAR(quarterX - tearHolderX(), -0.75F * kTearMoveDistance, 0.5F);
  // The holder's x is 0.5 * 336 = 168 below its full position at half, and 252 below it at a
  // quarter.
  EXPECT_NEAR(halfX - tearHolderX(), -0.5F * kTearMoveDistance, 0.5F);
  EXPECT_EQ(Scenes::FindNamed("StatisticsDialog/DESERT/tear")->LocalPosition(), Vec2{});
  EXPECT_EQ(Scenes::FindNamed("StatisticsDialog/DESERT/tear")->Get<Image>()->FillAmount(), 0);
  EXPECT_EQ(Scenes::FindNamed("StatisticsDialog/MARS/tear")->Get<Image>()->FillAmount(), 1);
}

TEST_F(StatisticsTest, ClocksShowTheSoonestWorkAndChangeColourAsItEnds) {
  Play();
  for (const LocationType place : {LocationType::LABORATORY, LocationType::MINE, LocationType::FORGE}) {
    LocationUtils::SetOpened(place, true);
  }
  ResearchUtils::StartResearch(ResearchType::PUMP_CLICK);
  // This start lies 15 minutes back, and the laboratory clock then reads just under 45 minutes.
  // The 35 minutes skipped later leave just under ten, hence 00:09.
  ResearchUtils::SetStartResearchTime(ResearchType::PUMP_AUTO, Clock::UtcTicks() - 15 * kTicksPerMinute);
  MineUtils::SetStartProductionTime(MineGameToolType::DYNAMITE, Clock::UtcTicks() - 10 * kTicksPerMinute);
  OpenStatistics();
  ExpectFigure("LABORATORY_clock/time", "00:44:", "red_shade");
  // Nine minutes are gold here but green in the laboratory after the skip, so the colour does not
  // follow from the minutes left alone.
  ExpectFigure("MINE_clock/time", "00:09:", "gold_deep");
  ExpectFigure("FORGE_clock/time", "00:00:00", "green_deep");
  ExpectFigure("JUNGLE_clock/time", "x", "ink_soft");

  Skip(35 * 60);
  Wait(1);
  ExpectFigure("LABORATORY_clock/time", "00:09:", "green_deep");
}

TEST_F(StatisticsTest, ClocksWithstandSpoiledStartTimes) {
  Play();
  for (const LocationType place : {LocationType::MINE, LocationType::FORGE}) LocationUtils::SetOpened(place, true);
  // Subtracting INT64_MIN from the present time, or adding a duration to INT64_MAX, leaves the
  // range of a signed 64-bit count. The third value has just one minute of room.
  for (const Ticks start : {INT64_MAX, INT64_MIN, INT64_MAX - kTicksPerMinute}) {
    MineUtils::SetStartProductionTime(MineGameToolType::PICK, start);
    ForgeUtils::SetForgeStartTime(start);
    OpenStatistics();
    Wait(1);
    EXPECT_TRUE(HasDialog("StatisticsDialog")) << start;
    // Closes the dialog so that the next start time meets a freshly opened one.
    Back();
    Wait(0.5);
  }
}

}  // namespace
}  // namespace Korvane::Gushmore
