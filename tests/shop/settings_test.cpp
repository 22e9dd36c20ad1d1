#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdlib>
#include <set>
#include <string>

#include "core/boot/context.h"
#include "core/boot/rate_dialog_timer.h"
#include "core/cloud/saving_helper.h"
#include "core/save/abstract_data_helper.h"
#include "core/sessions/game_state_utils.h"
#include "core/wallet/counter_manager.h"
#include "engine/base/format.h"
#include "engine/base/preferences.h"
#include "engine/widgets/image.h"
#include "engine/widgets/slider.h"
#include "platform/files/files.h"
#include "platform/platform.h"
#include "shop/notifications/notification_utils.h"
#include "support/game_test.h"
#include "support/logged.h"
#include "ui/dialogs/oil_dialogs_container.h"

namespace Korvane::Gushmore {
namespace {

using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

class SettingsTest : public GameTest {
 protected:
  void OpenSettings() {
    Tap("settingsButton");
    Wait(0.3);
  }

  void OpenRating() {
    The<OilDialogsContainer>().ShowRateDialog();
    Wait(0.3);
  }

  static double Rubies() { return Context::Wallet().GetCounterValue(CounterType::RUBIES); }
  static float Volume() { return Preferences::GetFloat("sfx_volume"); }
};

TEST_F(SettingsTest, ChoicesHoldAtOnceAndAfterARestart) {
  Play();
  OpenSettings();
  The<Slider>().SetValue(-38);
  EXPECT_EQ(Volume(), -38);
  The<Slider>().SetValue(-38.5F);
  EXPECT_EQ(Volume(), -80);
  Tap("soundSwitch");
  EXPECT_EQ(Volume(), 0);
  Tap("soundSlider");
  EXPECT_NEAR(Volume(), -20, 1);
  Tap("soundSwitch");
  Tap("notificationSwitch");
  Tap("languageButton");
  EXPECT_TRUE(Shows("Настройки"));

  Restart();
  OpenSettings();
  EXPECT_TRUE(Shows("Настройки"));
  EXPECT_EQ(Volume(), -80);
  EXPECT_TRUE(NotificationUtils::IsNotificationsAllowed());
  for (const char* control : {"soundSwitch", "notificationSwitch", "languageButton"}) Tap(control);
  EXPECT_EQ(Volume(), 0);
  EXPECT_FALSE(NotificationUtils::IsNotificationsAllowed());
  EXPECT_TRUE(Shows("Settings"));
}

TEST_F(SettingsTest, TheCloudBringsBackWhatWasSaved) {
  options.utcOffsetMinutes = 120;
  Play("mid");
  OpenSettings();
  Tap("loadButton");
  Wait(0.5);
  EXPECT_TRUE(Shows("No saved game could be loaded."));
  Wait(3);
  const double saved = Rubies();
  Tap("saveButton");
  ASSERT_TRUE(Context::SavingHelper().InAction());
  EXPECT_EQ(GameStateUtils::GetSaveTime(), 0) << "the date came before the copy was made";
  Wait(0.5);
  EXPECT_TRUE(Shows("Your game is saved"));
  EXPECT_TRUE(TextOf("lastSaveDate").starts_with("6/1/2030 14:00:"));
  Wait(3);

  Context::Wallet().AppendCounterValue(CounterType::RUBIES, 5);
  Tap("loadButton");
  UntilScene("loading");
  UntilScene("home");
  Wait(0.5);
  EXPECT_EQ(Rubies(), saved);
  OpenSettings();
  EXPECT_TRUE(TextOf("lastSaveDate").starts_with("6/1/2030 14:00:"));
}

TEST_F(SettingsTest, ABrokenCloudLiftsTheOverlayAndSaysSo) {
  UseSettings(R"({"cloud_dir": "/dev/null/cloud"})");
  Play();
  OpenSettings();
  Tap("saveButton");
  Wait(0.5);
  EXPECT_TRUE(Shows("could not be saved"));
  Wait(3);
  Tap("loadButton");
  Wait(0.5);
  EXPECT_TRUE(Shows("No saved game could be loaded."));
  EXPECT_FALSE(The<OilDialogsContainer>().IsProgressShown());
}

TEST_F(SettingsTest, ACloudSaveThatFailsLeavesTheDateOfTheLastOneMade) {
  UseSettings(R"({"cloud_dir": "/dev/null/cloud"})");
  Play();
  // A game that quits while the copy is being made must not keep the date of a save that was never made.
  const auto failToSave = [this](Ticks lastMade) {
    OpenSettings();
    Tap("saveButton");
    ASSERT_TRUE(Context::SavingHelper().InAction());
    EXPECT_EQ(GameStateUtils::GetSaveTime(), lastMade);
    Wait(0.5);
    EXPECT_TRUE(Shows("could not be saved"));
    Wait(3);
  };
  failToSave(0);
  EXPECT_EQ(TextOf("lastSaveDate"), "Not saved yet");
  EXPECT_EQ(GameStateUtils::GetSaveTime(), 0);
  Tap("close");
  const Ticks lastMade = DateTime{2030, 5, 1, 10, 0, 0}.ToTicks();
  GameStateUtils::SetSaveTime(lastMade);
  failToSave(lastMade);
  EXPECT_EQ(TextOf("lastSaveDate"), "5/1/2030 10:00:00");
  Restart();
  OpenSettings();
  EXPECT_EQ(TextOf("lastSaveDate"), "5/1/2030 10:00:00");
}

TEST_F(SettingsTest, OnlyLinksThatOpenShowAndTheSignInFollows) {
  UseSettings(R"json({"contact_mail": "help@example.org", "vk_url": "HTTPS://example.org/vk",
                      "instagram_url": "javascript:alert(1)", "facebook_url": " https://example.org/f"})json");
  Play();
  OpenSettings();
  for (const char* hidden : {"instaButton", "youtubeButton", "facebookButton"}) EXPECT_FALSE(CanTap(hidden)) << hidden;
  Tap("vkButton");
  ASSERT_FALSE(LaunchedPrograms().empty());
  EXPECT_EQ(LaunchedPrograms().back().back(), "https://example.org/vk");
  Tap("contactUsButton");
  const std::string mail = LaunchedPrograms().back().back();
  EXPECT_TRUE(mail.starts_with("mailto:help@example.org?subject=Gushmore&body=%0D%0A%0D%0A%0D%0A%0D%0A%20Device:%20"));
  EXPECT_EQ(mail.find(' '), std::string::npos);

  Tap("logout");
  Wait(0.2);
  Tap("login");
  Wait(0.2);
  EXPECT_TRUE(CanTap("logout"));
  EXPECT_FALSE(CanTap("login"));
}

TEST_F(SettingsTest, WhenNoLinkWillOpenTheirRowIsLeftOut) {
  UseSettings(R"json({"contact_mail": "help\t@example.org", "vk_url": "javascript:alert(1)",
                      "instagram_url": "file:///etc/passwd", "youtube_url": "ftp://example.org",
                      "facebook_url": " https://example.org/f"})json");
  Play();
  OpenSettings();
  EXPECT_FALSE(CanTap("contactUsButton"));
  EXPECT_FALSE(Scenes::FindNamed("links")->IsActive());
}

TEST_F(SettingsTest, ALinkThatCannotWorkIsNamedAtStartAndItsButtonHidden) {
  const struct {
    const char* setting;
    const char* button;
    const char* value;
    // What the warning quotes; none for a link that opens.
    const char* logged;
    // What the button opens; none for a hidden one.
    const char* opened;
  } cases[] = {
      {"contact_mail", "contactUsButton", "help@example.org", nullptr, "mailto:help@example.org?subject=Gushmore&"},
      {"contact_mail", "contactUsButton", "MAILTO:a@b.org", nullptr, "mailto:a@b.org?subject=Gushmore&"},
      {"contact_mail", "contactUsButton", "mailto:a.b@example.org", nullptr, "mailto:a.b@example.org?subject="},
      {"contact_mail", "contactUsButton", "https://example.org/help", R"("https://example.org/help")", nullptr},
      {"contact_mail", "contactUsButton", "https://help:PASSWORD@example.org/?to=a@b.org", R"("https://example.org/")",
       nullptr},
      {"contact_mail", "contactUsButton", "none", R"("none")", nullptr},
      {"contact_mail", "contactUsButton", "-1", R"("-1")", nullptr},
      {"contact_mail", "contactUsButton", " ", R"(" ")", nullptr},
      {"contact_mail", "contactUsButton", "mailto:", R"("mailto:")", nullptr},
      {"contact_mail", "contactUsButton", "mailto:mailto:", R"("mailto:mailto:")", nullptr},
      {"contact_mail", "contactUsButton", "mailto:MAILTO:a@b.org", R"("mailto:MAILTO:a@b.org")", nullptr},
      {"contact_mail", "contactUsButton", "a@b@example.org", R"("a@b@example.org")", nullptr},
      {"contact_mail", "contactUsButton", "@example.org", R"("@example.org")", nullptr},
      {"contact_mail", "contactUsButton", "help@", R"("help@")", nullptr},
      {"contact_mail", "contactUsButton", "help @example.org", R"("help @example.org")", nullptr},
      {"vk_url", "vkButton", "HTTPS://example.org/vk", nullptr, "https://example.org/vk"},
      {"vk_url", "vkButton", "https://example.org/?a=$(b)", nullptr, "https://example.org/?a=$(b)"},
      {"vk_url", "vkButton", "https://", R"("https://")", nullptr},
      {"vk_url", "vkButton", "https://exa mple.org", R"("https://exa mple.org")", nullptr},
      {"vk_url", "vkButton", "ftp://player:PASSWORD@example.org/page?key=1", R"("ftp://example.org/page")", nullptr},
      {"youtube_url", "youtubeButton", "mailto:a@b.org", nullptr, "mailto:a@b.org"},
      {"youtube_url", "youtubeButton", "mailto:a b@c.org", R"("mailto:a b@c.org")", nullptr},
      {"youtube_url", "youtubeButton", "mailto:mailto:a@b.org", R"("mailto:mailto:a@b.org")", nullptr},
      {"facebook_url", "facebookButton", "http://example.org", nullptr, "http://example.org"},
      {"facebook_url", "facebookButton", "http:// example.org", R"("http:// example.org")", nullptr},
  };
  Play();
  for (const auto& [setting, button, value, logged, opened] : cases) {
    UseSettings(nlohmann::json{{setting, value}}.dump());
    const std::string log = WarningsDuring([&] { Restart(); });
    const std::string named = Concat(R"(The setting ")", setting, R"(" is )");
    if (logged != nullptr) {
      EXPECT_THAT(log, HasSubstr(Concat(named, logged, ", which is no "))) << value;
    } else {
      EXPECT_THAT(log, Not(HasSubstr(named))) << value;
    }
    EXPECT_THAT(log, Not(HasSubstr("PASSWORD"))) << value;
    OpenSettings();
    EXPECT_EQ(CanTap(button), opened != nullptr) << value;
    if (opened == nullptr || !CanTap(button)) continue;
    Tap(button);
    ASSERT_FALSE(LaunchedPrograms().empty()) << value;
    EXPECT_THAT(LaunchedPrograms().back().back(), StartsWith(opened)) << value;
  }
}

TEST_F(SettingsTest, AServerAddressTheGameCannotAskIsNamedAtStartAndNotAsked) {
  const char* const settings[] = {"time_server_url", "promo_feed_url", "remote_config_url"};
  const struct {
    const char* value;
    const char* logged;
  } cases[] = {
      {"not a url", R"("not a url")"},
      {"ftp://127.0.0.1/feed.json", R"("ftp://127.0.0.1/feed.json")"},
      {"htps://example.org/", R"("htps://example.org/")"},
      {"http://", R"("http://")"},
      {" ", R"(" ")"},
      {"https://exa mple.org/", R"("https://exa mple.org/")"},
      {"ftp://player:PASSWORD@example.org/page?key=1", R"("ftp://example.org/page")"},
  };
  // The switches of an earlier answer, which a server that is never asked must not bring back.
  ASSERT_TRUE(WriteFileAtomically(folder / "remote_config.json", R"({"big-oil-event": false})"));
  Play();
  for (const auto& [value, logged] : cases) {
    nlohmann::json document;
    for (const char* setting : settings) document[setting] = value;
    UseSettings(document.dump());
    const std::string log = WarningsDuring([&] { Restart(); });
    for (const char* setting : settings) {
      EXPECT_THAT(log, HasSubstr(Concat(R"(The setting ")", setting, R"(" is )", logged,
                                        ", which is no http or https "
                                        "address of a server: it is left out as if empty")))
          << setting << " " << value;
    }
    EXPECT_THAT(log, Not(HasSubstr("PASSWORD"))) << value;
    EXPECT_THAT(log, Not(HasSubstr("No remote configuration"))) << value;
    EXPECT_TRUE(Platform::RemoteConfig().GetBool("big-oil-event", false)) << value;
  }
  UseSettings(R"({"time_server_url": "HTTPS://www.example.org/", "promo_feed_url": "http://127.0.0.1:1/feed"})");
  EXPECT_THAT(WarningsDuring([&] { Restart(); }), Not(HasSubstr("The setting")));
}

TEST_F(SettingsTest, EveryLinkHasAPictureOfItsOwnAndTheWidthOfTheOthers) {
  UseSettings(R"({"contact_mail": "help@example.org", "vk_url": "https://example.org/1",
      "instagram_url": "https://example.org/2", "youtube_url": "https://example.org/3",
      "facebook_url": "https://example.org/4"})");
  Play();
  OpenSettings();
  // Sign in and sign out wear the hard hat.
  std::set<std::string> pictures{"settings/player"};
  for (const char* link : {"contactUsButton", "vkButton", "instaButton", "youtubeButton", "facebookButton"}) {
    EXPECT_NEAR(Controls(link).at(0).rect.Size().x, Controls("contactUsButton").at(0).rect.Size().x, 0.1) << link;
    const Ref<Object> icon = Scenes::FindNamed(link)->Find("icon");
    EXPECT_TRUE(pictures.insert(icon->Get<Image>()->GetSprite().Name()).second) << link;
  }
}

TEST_F(SettingsTest, RatingNeedsAStarAndEveryOtherWayOutPostpones) {
  UseSettings(R"({"store_page_url": "https://example.org/store"})");
  Play();
  for (const char* way : {"close", "laterButton"}) {
    Context::DataHelper().SetLong(RateDialogTimer::RATE_US_SHOW_TIME, 0);
    OpenRating();
    Tap(way);
    const Ticks wait = Context::DataHelper().GetLong(RateDialogTimer::RATE_US_SHOW_TIME) - Clock::LocalTicks();
    EXPECT_LT(std::abs(wait - 3 * kTicksPerDay), kTicksPerSecond) << way;
  }
  EXPECT_EQ(std::ranges::count(AnalyticsEvents(), "ui_rate_us_show"), 2);

  OpenRating();
  Tap("okButton");
  EXPECT_FALSE(CanTap("rateButton"));
  const Vec2 middle = Controls("starSlider").at(0).at;
  Tap(middle - Vec2{216, 0});
  EXPECT_EQ(The<Slider>().Value(), 0);
  Tap("rateButton");
  EXPECT_FALSE(HasDialog("RateDialog"));
  EXPECT_EQ(Context::DataHelper().GetLong("rate_app_"), 1);
  EXPECT_EQ(LaunchedPrograms().back().back(), "https://example.org/store");
}

}  // namespace

}  // namespace Korvane::Gushmore
