/*
 * Plays the shop's free diamond pack against a loopback server whose Date header stands for the
 * true time. The fixture points the game at that server, starts it, remembers the diamonds and
 * opens the shop. Each test then changes the server's answer, the connection or the device's clock
 * and looks at what Take() grants and what the tile shows. A changed answer counts from the next
 * request on, so tests set it before the tap or the ShowTile() that should see it.
 */
#include <algorithm>
#include <cstddef>
#include <string>

#include "core/boot/context.h"
#include "core/sessions/constants.h"
#include "core/sessions/session_utils.h"
#include "core/wallet/counter_manager.h"
#include "engine/base/preferences.h"
#include "engine/engine.h"
#include "engine/widgets/button.h"
#include "platform/notifications/notifications.h"
#include "platform/platform.h"
#include "shop/notifications/notification_utils.h"
#include "support/game_test.h"
#include "support/logged.h"
#include "support/loopback_server.h"

namespace Korvane::Gushmore {
namespace {

class FreePackTest : public GameTest {
 protected:
  FreePackTest() {
    // As a server that asks for a login and a token would be named, which the log must keep to itself.
    const std::string address = "http://player:PASSWORD@" + server.Url("/time").substr(7) + "?token=SECRET";
    UseSettings(R"({"time_server_url": ")" + address + "\"}");
    SetServerDate("Mon, 05 Mar 2029 10:00:00 GMT");
    Play();
    _diamondsAtStart = Diamonds();
    ShowTile();
  }

  void SetServerDate(const std::string& date) { server.Serve("/time", {.headers = {{"Date", date}}}); }

  // Loads the home scene afresh and opens the shop again, so the tile is built anew from what is
  // stored and what the server says now.
  void ShowTile() {
    // Keeps the daily wheel from opening over the shop.
    SessionUtils::SetWheelTurned();
    LoadScene("home");
    Tap("shopButton");
    Wait(0.3);
  }

  // The two frames let the request and its answer pass; a test with a slow answer has to wait
  // longer itself.
  void Take() {
    Tap("takeFree");
    Frames(2);
  }

  // Counts from the start of the test, so a second pack shows as 10 and not as another 5.
  double Gained() const { return Diamonds() - _diamondsAtStart; }
  static double Diamonds() { return Context::Wallet().GetCounterValue(CounterType::DIAMONDS); }

  LoopbackServer server;

 private:
  double _diamondsAtStart = 0;
};

TEST_F(FreePackTest, OnlyTheServersClockEndsTheWait) {
  Take();
  EXPECT_EQ(Gained(), 5);
  EXPECT_FALSE(CanTap("takeFree"));

  // Three days pass on the device while the server still says 5 March, so the pack must stay
  // closed.
  Skip(3 * 24 * 3600);
  Wait(2);
  EXPECT_FALSE(CanTap("takeFree"));
  SetServerDate("Tue, 06 Mar 2029 09:30:00 GMT");
  ShowTile();
  // The pack was taken at 10:00 the day before, so at 09:30 half an hour of the 24 hours is left.
  // 29:59 is accepted too, because a second may tick away while the shop opens.
  EXPECT_THAT(TextOf("takeFree/timer/label"), testing::AnyOf("30:00", "29:59"));

  SetServerDate("Tue, 06 Mar 2029 10:00:00 GMT");
  Skip(1800);
  Wait(2);
  Take();
  EXPECT_EQ(Gained(), 10);
}

TEST_F(FreePackTest, TwoQuickTapsMakeOneRequestAndLostPreferencesGiveNoSecondPack) {
  const Ref<Button> take = Scenes::FindNamed("takeFree")->Get<Button>();
  // Both clicks come without a frame between them, so the second arrives while the first request
  // is still open.
  take->Click();
  take->Click();
  Wait(0.5);
  EXPECT_EQ(server.Requests().size(), 1U);

  // With this key gone the pack must still count as taken, so the refusal has to rest on another
  // record.
  Preferences::DeleteKey(Constants::SMALL_PACK_TAKEN);
  ShowTile();
  Take();
  EXPECT_EQ(Gained(), 5);
  EXPECT_FALSE(CanTap("takeFree"));
}

TEST_F(FreePackTest, AnAnswerWithoutADateChangesNothing) {
  struct Case {
    LoopbackServer::Answer answer;
    std::string warning;
  };
  // Covers no date, a word, a year with more than the four digits of an HTTP date, an error status
  // with a bad date, and an overlong header. Of the 90,000 sevens the log may quote 80, followed
  // by dots.
  const Case cases[] = {{{}, "sent no Date header"},
                        {{.headers = {{"Date", "teatime"}}}, R"(sent the Date header "teatime")"},
                        {{.headers = {{"Date", "Sat, 01 Jan 10000 00:00:00 GMT"}}}, "01 Jan 10000"},
                        {{.status = 503, .headers = {{"Date", "teatime"}}}, R"(sent the Date header "teatime")"},
                        {{.headers = {{"Date", std::string(90'000, '7')}}},
                         R"(sent the Date header ")" + std::string(80, '7') + R"(...", which)"}};
  for (const auto& [answer, warning] : cases) {
    server.Serve("/time", answer);
    // The address has to be followed at once by a quotation mark, so a query left behind it would
    // fail here as well as a name or password in front of the host.
    EXPECT_THAT(
        WarningsDuring([this] { Take(); }),
        testing::AllOf(testing::HasSubstr(server.Url("/time") + R"(" sent)"), testing::HasSubstr(warning),
                       testing::Not(testing::HasSubstr("PASSWORD")), testing::Not(testing::HasSubstr("SECRET"))));
    EXPECT_TRUE(Shows("No connection"));
    EXPECT_EQ(Gained(), 0);
    // Zero means that no wait was begun; a failed attempt must not cost the player the day's pack.
    EXPECT_EQ(Context::DataHelper().GetLong(Constants::SMALL_PACK_TAKEN_TICKS), 0);
    // The tile has to open again by itself, and the next case needs it open for its own Take().
    Wait(6.5);
    EXPECT_TRUE(CanTap("takeFree"));
  }
}

TEST_F(FreePackTest, AServerThatKeepsSendingAnUnusableDateIsNamedOnce) {
  Take();
  server.Serve("/time", {.headers = {{"Date", "teatime"}}});
  const std::size_t asked = server.Requests().size();
  const std::string log = WarningsDuring([this] {
    ShowTile();
    Wait(20);
  });
  // At least three more requests prove that the game kept asking; otherwise a single warning would
  // prove nothing.
  EXPECT_GE(server.Requests().size(), asked + 3);
  std::size_t named = 0;
  for (std::size_t at = log.find("teatime"); at != std::string::npos; at = log.find("teatime", at + 1)) ++named;
  EXPECT_EQ(named, 1U) << log;
}

TEST_F(FreePackTest, AClockThatWasOnceFarAheadCostsADayAtMost) {
  SetServerDate("Fri, 31 Dec 9999 23:59:59 GMT");
  Take();
  EXPECT_EQ(Gained(), 5);

  NotificationUtils::EnableNotifications();
  Engine::SetFocused(false);
  const auto reminders = Platform::Notifications().Scheduled();
  // The badge number 6 tells the free pack's reminder from the others that are scheduled when the
  // game loses focus.
  const auto freeDiamonds = std::ranges::find(reminders, 6, &DeviceNotification::badgeNumber);
  ASSERT_NE(freeDiamonds, reminders.end());
  // The reminder goes by the device's clock, one day from now, and not by the server's year 9999.
  // The exact comparison needs a test clock that stands still after the focus is lost.
  EXPECT_EQ(freeDiamonds->deliveryTime, Clock::LocalTicks() + kTicksPerDay);
  Engine::SetFocused(true);

  SetServerDate("Mon, 05 Mar 2029 10:00:00 GMT");
  EXPECT_THAT(WarningsDuring([this] { ShowTile(); }), testing::HasSubstr("SMALL_PACK_TAKEN_TICKS"));
  EXPECT_TRUE(Shows("23:59"));
  // The stored moment is the end of the wait: 10:00 on 5 March plus one day, which fits the 23:59
  // on the tile. The extra parentheses keep the commas in the braces from splitting the macro's
  // arguments.
  EXPECT_EQ(Context::DataHelper().GetLong(Constants::SMALL_PACK_TAKEN_TICKS), (DateTime{2029, 3, 6, 10}.ToTicks()));
}

TEST_F(FreePackTest, OfflineItSaysSoAndRecoversByItself) {
  Take();
  SetReachable(false);
  Wait(1.1);
  EXPECT_TRUE(Shows("No connection"));
  EXPECT_FALSE(Shows("23:59"));
  SetReachable(true);
  Wait(1.2);
  EXPECT_FALSE(Shows("No connection"));
  EXPECT_TRUE(Shows("23:59"));
}

TEST_F(FreePackTest, SettingTheDevicesClockDoesNotMoveTheCountdown) {
  Take();
  // The device goes back five hours and then forward ten. The countdown still stands in its first
  // minute, since only a few seconds have really passed.
  for (const int hours : {-5, 10}) {
    Skip(hours * 3600);
    Wait(2.5);
    EXPECT_TRUE(Shows("23:59")) << hours;
  }
}

TEST_F(FreePackTest, TheGameGoesOnWhileTheServerKeepsSilent) {
  server.Serve("/time", {.hangs = true});
  Take();
  Wait(3);
  // The first request is still unanswered, so this tap must not send another, and closing the shop
  // must not wait for it.
  Take();
  EXPECT_EQ(server.Requests().size(), 1U);
  Back();
  Wait(0.5);
  EXPECT_FALSE(HasDialog("PremShopDialog"));
  EXPECT_EQ(Gained(), 0);
}

}  // namespace
}  // namespace Korvane::Gushmore
