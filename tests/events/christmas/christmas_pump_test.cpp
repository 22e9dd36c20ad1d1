/*
 * Checks that the Christmas pump earns oil while a finger rubs it or the finger animation plays,
 * and earns nothing from a still finger or from the timed bonus moving it.
 */
#include "extraction/machine_views/machine_view.h"
#include "support/pump_test.h"

namespace Korvane::Gushmore {
namespace {

class ChristmasPumpTest : public PumpTest {
 protected:
  void Rub(int frames) {
    // The press is at 1.0, so beginning with 1.2 makes the first frame a movement too.
    for (int frame = 0; frame < frames; ++frame) Move(OnPump(frame % 2 == 0 ? 1.2F : 1.0F));
  }
};

TEST_F(ChristmasPumpTest, DropsInPairsOnlyWhileTheFingerMoves) {
  PlayWith(MachineType::CHRISTMAS);
  int strokes = 0;
  The<MachineView>().Extracted.Add(&Pump(), [&strokes] { ++strokes; });
  Down(OnPump(1));
  EXPECT_EQ(Earned([&] { Wait(1); }), 0);
  const double oil = Earned([&] { Rub(55); });
  EXPECT_EQ(strokes, 3);
  EXPECT_GE(oil, 2 * strokes);
  // Lets the last drops finish before the next measurement.
  Wait(0.2);
  EXPECT_EQ(Earned([&] { Wait(1); }), 0);
  Up();

  The<MachineView>().PlayFingerAnim(nullptr, nullptr, nullptr, 0.2F);
  EXPECT_GT(Earned([&] { Wait(2); }), 0);
  The<MachineView>().StopFingerAnim();
  EXPECT_EQ(Earned([&] { Wait(1); }), 0);
}

TEST_F(ChristmasPumpTest, TheTimedBonusMovesItWithoutDropsOfItsOwn) {
  PlayWith(MachineType::CHRISTMAS);
  The<MachineView>().AutoExtractionChanged(true);
  EXPECT_EQ(Earned([] { The<MachineView>().SetProgress(1); }), 0);
}

}  // namespace
}  // namespace Korvane::Gushmore
