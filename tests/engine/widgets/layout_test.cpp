/*
 * Checks where row, column and grid layouts put their children, how sizes pass up through nested
 * layouts, and how the canvas adapts to the screen. The tests load markup, change a size or text
 * where needed, and run one frame so that the layout can act before positions are read. RebuildNow
 * is the way to get the result without a frame.
 */
#include "engine/widgets/layout.h"
#include "support/touch_test.h"

namespace Korvane::Gushmore {
namespace {

using LayoutTest = TouchTest;

TEST_F(LayoutTest, PlacesThreeChildren) {
  struct Case {
    std::string layout;
    Vec2 first;
    Vec2 last;
  };
  // Three children of 100 with two gaps of 10 take 320, so the first is centred at -160 + 50 =
  // -110. In the next case the third padding value is the right side and the fourth the top, which
  // puts the last child at 200 - 20 - 50 = 130.
  const Case cases[] = {{R"(<RowLayout spacing="10"/>)", {-110, 0}, {110, 0}},
                        {R"(<RowLayout align="Right" valign="Top" padding="1 2 20 30"/>)", {-70, 145}, {130, 145}},
                        {R"(<ColumnLayout spacing="10" padding="5" align="Left"/>)", {-145, 170}, {-145, 50}},
                        {R"(<ColumnLayout fitHeight="true" padding="0 10"/>)", {0, 50}, {0, -50}},
                        {R"(<GridLayout spacing="60 10"/>)", {-80, 175}, {0, 115}},
                        {R"(<GridLayout columns="2" cell="80 80" align="Left"/>)", {-160, 160}, {-160, 80}}};
  for (const auto& [layout, first, last] : cases) {
    // The child that fills its parent, the inactive one and the one with IgnoreLayout take no
    // place, which leaves three.
    LoadCanvas(R"(<object size="400 400">)" + layout + R"(<object anchor="fill"/>
      <object name="first" size="100 50"/><object size="100 50" active="false"/>
      <object size="100 50" pivot="top-left"/><object size="100 50"><IgnoreLayout/></object>
      <object name="last" size="100 50" anchor="bottom"/></object>)");
    EXPECT_THAT(Named("first")->LocalPosition(), IsAt(first.x, first.y)) << layout;
    EXPECT_THAT(Named("last")->LocalPosition(), IsAt(last.x, last.y)) << layout;
  }
}

TEST_F(LayoutTest, AnIconAndItsAmountStayCentredAndWithinTheRow) {
  LoadCanvas(R"(<object size="200 60"><RowLayout spacing="8"/><object name="icon" size="40 40"/>
    <object name="amount" size="0 40"><Text size="36" outline="4"/></object></object>)");
  for (const char* amount : {"1", "2.1M", "123456789"}) {
    Named<Text>("amount")->SetText(amount);
    Frames(1);
    const float left = Named("icon")->WorldRect().min.x;
    // Equal distances from the middle on both sides mean that icon and text are centred as one
    // group.
    EXPECT_NEAR(left, -Named("amount")->WorldRect().max.x, 1e-3) << amount;
    EXPECT_GE(left, -1.001F) << amount;
    EXPECT_FALSE(Named<Text>("amount")->Overflows()) << amount;
  }
}

TEST_F(LayoutTest, NestedLayoutsSettleInOneFrameAndThenRest) {
  LoadCanvas(R"(<object name="outer"><ColumnLayout fitHeight="true"/>
    <object name="inner"><ColumnLayout fitHeight="true"/><object name="leaf" size="10 10"/></object></object>)");
  Named("leaf")->SetSize({10, 70});
  Frames(1);
  EXPECT_EQ(Named("outer")->Size().y, 70);

  // Moving a child by hand does not set off a new layout, so the position survives the frame.
  Named("leaf")->SetLocalPosition({33, 0});
  Frames(1);
  EXPECT_THAT(Named("leaf")->LocalPosition(), IsAt(33, 0));

  Named("leaf")->SetSize({10, 90});
  Named<Layout>("outer")->RebuildNow();
  EXPECT_EQ(Named("outer")->Size().y, 90);
}

TEST_F(LayoutTest, TheCanvasFollowsTheScreen) {
  LoadCanvas(R"(<object name="corner" anchor="top-right"/>)");
  Screen::SetPixelSize({360, 800});
  Frames(1);
  // The corner of a canvas 720 wide and 1600 high, twice the pixel size of the screen.
  EXPECT_THAT(Named("corner")->Position(), IsAt(3.6, 8));
}

}  // namespace

}  // namespace Korvane::Gushmore
