/*
 * Checks the two ways to gain from the event shop, a rewarded video and a paid pack, against the
 * player's stored values. The clock starts inside the event, so the shop button is there.
 */
#include "core/boot/context.h"
#include "core/sessions/player_state.h"
#include "core/wallet/counter_manager.h"
#include "engine/base/format.h"
#include "events/holidays/holiday_utils.h"
#include "support/adverts.h"
#include "support/game_test.h"

namespace Korvane::Gushmore {
namespace {

class EventShopTest : public GameTest {
 protected:
  EventShopTest() { options.now = DateTime{2030, 9, 14, 12}.ToTicks(); }

  void OpenShop() {
    Tap("eventShopButton");
    Wait(0.3);
  }

  static double Diamonds() { return Context::Wallet().GetCounterValue(CounterType::DIAMONDS); }
};

TEST_F(EventShopTest, TheVideoPaysOnceAnHourAlsoAcrossARestart) {
  Play("mid", "sand_dunes");
  WaitForAdverts(*this);
  OpenShop();
  const double diamonds = Diamonds();
  Tap("watch");
  WatchVideo(*this);
  EXPECT_EQ(Diamonds(), diamonds + 2);
  EXPECT_EQ(PlayerState::GetSkipExtractItems(), 1);
  // The bonus is stored as the time at which it ends, so the time left must be one hour, give or
  // take a second.
  EXPECT_NEAR(HolidayUtils::GetBigOilEventBonusX2() - Clock::UtcTicks(), kTicksPerHour, kTicksPerSecond);
  EXPECT_FALSE(CanTap("watch"));

  // The 3500 seconds away and the 100 skipped later make up the hour.
  Restart(3500, "sand_dunes");
  OpenShop();
  EXPECT_FALSE(CanTap("watch"));
  Skip(100);
  Wait(0.1);
  EXPECT_TRUE(CanTap("watch"));
}

TEST_F(EventShopTest, APackGivesWhatItsRowShows) {
  UseSettings(R"({"store": "sandbox"})");
  Play("mid", "sand_dunes");
  OpenShop();
  const double diamonds = Diamonds();
  Tap("mediumPack/buy");
  Wait(0.3);
  Tap("notice_confirm");
  Wait(0.3);
  // Compares the label with the gain itself, so the test holds no price table of its own.
  EXPECT_EQ(TextOf("mediumPack/diamonds/label"), ToText(Diamonds() - diamonds));
  EXPECT_TRUE(HolidayUtils::GetBigOilEventBonusActive());
  EXPECT_EQ(TextOf("mediumPack/skips/label"), ToText(PlayerState::GetSkipExtractItems()));
}

}  // namespace
}  // namespace Korvane::Gushmore
