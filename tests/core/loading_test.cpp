/*
 * Follows a launch from the consent panel through loading to the home scene. Until consent is
 * given neither a player id nor the online services exist. The tests drive the panel by tapping,
 * relaunch to see which answers and values last, and change the launch options or settings before
 * a start, since that is when they are read. The cloud and remote configuration tests then carry a
 * save to a second data folder and switch an event by flag and date.
 */
#include <filesystem>

#include "core/cloud/saving_helper.h"
#include "core/publisher/tessel_controller.h"
#include "core/remote_config/remote_config.h"
#include "core/wallet/counter_manager.h"
#include "engine/base/format.h"
#include "engine/base/preferences.h"
#include "engine/inspect/inspector.h"
#include "support/game_test.h"
#include "support/logged.h"

namespace Korvane::Gushmore {
namespace {

using testing::EndsWith;
using testing::HasSubstr;

// The answer is kept in the preferences under this key, apart from the rows of the save.
constexpr const char* kConsentKey = "GdprService.GDPR:0.0.1";
constexpr float kTitleSize = 42;
constexpr float kBadgeClearance = 30;

class LoadingTest : public GameTest {
 protected:
  // Fits any button of the panel, not just the two answers. The short wait lets the panel settle
  // before the tap.
  void Answer(const std::string& button) {
    UntilDialog("GdprView");
    Wait(0.3);
    Tap(button);
  }

  static double Money() { return Context::Wallet().GetCounterValue(CounterType::MONEY); }

  // Matches whole trailing parts of a path: "ribbon/title" finds "panel/ribbon/title" but not
  // "panel/oldribbon/title". The slash put before the path lets a name match a complete path too.
  // The first match wins, and finding none throws, so a renamed element fails the test instead of
  // giving an empty rectangle.
  static Rect TextRect(const std::string& name) {
    for (const VisibleText& text : Inspector::Texts()) {
      if (("/" + text.path).ends_with("/" + name)) return text.rect;
    }
    throw DriverError("no text " + name);
  }
};

TEST_F(LoadingTest, NothingStartsBeforeConsentAndHomeFollowsFourSecondsAfterIt) {
  Start();
  Wait(10);
  EXPECT_EQ(Context::DataHelper().GetString("PLAYER_ID"), "");
  EXPECT_FALSE(Context::TesselController().Services());

  // The four seconds run from the tap: still loading at 3.9, home by 4.2.
  Answer("accept");
  Wait(3.9);
  EXPECT_EQ(SceneName(), "loading");
  Wait(0.3);
  EXPECT_EQ(SceneName(), "home");
  EXPECT_TRUE(Context::TesselController().Services()->IsAuthenticated());

  const std::string playerId = Context::DataHelper().GetString("PLAYER_ID");
  EXPECT_NE(playerId, "");
  // A value the game would not generate itself shows that the restart keeps the stored id instead
  // of making a new one.
  Context::DataHelper().SetString("PLAYER_ID", "kept");
  Context::Wallet().SetCounterValue(CounterType::MONEY, 4321);
  Restart();
  EXPECT_EQ(Context::DataHelper().GetString("PLAYER_ID"), "kept");
  EXPECT_EQ(Money(), 4321);
}

// Run in Russian, whose labels differ in length from the English ones. Equal text heights show
// that neither label was shrunk more than the other to fit its button.
TEST_F(LoadingTest, TheConsentPanelSetsItsAnswersAlikeAndItsTitleClearOfTheLanguageBadge) {
  options.launch.language = "ru";
  Start();
  UntilDialog("GdprView");
  Wait(0.3);
  EXPECT_EQ(Controls("decline").at(0).rect.Size(), Controls("accept").at(0).rect.Size());
  EXPECT_EQ(TextRect("decline/face/label").Size().y, TextRect("accept/face/label").Size().y);
  // Unshrunk, and with the panel plainly showing between the ribbon and the badge.
  EXPECT_EQ(TextRect("ribbon/title").Size().y, kTitleSize);
  const Rect ribbon = Inspector::PixelRect(*Scenes::FindNamed("GDPR/panel/ribbon"));
  EXPECT_GE(Controls("language").at(0).rect.min.x - ribbon.max.x, kBadgeClearance);
}

// Declining stores 2 and ends the game, and the answer is read after a relaunch. Only a stored 1
// skips the panel: 2 asks again, and so does 7, which is neither answer.
TEST_F(LoadingTest, DecliningQuitsAndOnlyAnAcceptanceSkipsThePanel) {
  Start();
  Answer("decline");
  ASSERT_FALSE(IsRunning());
  Relaunch();
  EXPECT_EQ(Preferences::GetInt(kConsentKey), 2);

  for (const int stored : {2, 7, 1}) {
    Preferences::SetInt(kConsentKey, stored);
    Relaunch();
    Frames();
    EXPECT_EQ(HasDialog("GdprView"), stored != 1) << stored;
  }
}

// The last argument of each launched command is the page, which must exist on disk. With two
// languages, the second tap on the badge returns to the first.
TEST_F(LoadingTest, ThePanelOpensItsPagesAndCyclesTheLanguages) {
  Start();
  Answer("terms");
  Answer("privacy");
  ASSERT_EQ(LaunchedPrograms().size(), 2U);
  EXPECT_THAT(LaunchedPrograms()[0].back(), EndsWith("terms-of-use.html"));
  EXPECT_THAT(LaunchedPrograms()[1].back(), EndsWith("privacy-policy.html"));
  for (const auto& command : LaunchedPrograms()) EXPECT_TRUE(std::filesystem::exists(command.back()));

  Answer("language");
  EXPECT_EQ(TextOf("accept/face/label"), "Принять");
  Answer("language");
  EXPECT_EQ(TextOf("accept/face/label"), "Accept");
}

TEST_F(LoadingTest, ThePanelSpeaksTheDevicesLanguageOrElseTheDefaultOne) {
  for (const auto& [language, accept] : {std::pair{"ru", "Принять"}, {"de", "Accept"}}) {
    options.launch.language = language;
    Start();
    UntilDialog("GdprView");
    Wait(0.3);
    EXPECT_EQ(TextOf("accept/face/label"), accept);
  }
}

TEST_F(LoadingTest, ACloudSaveBringsANewDeviceHomeWithItsMoney) {
  UseSettings(R"({"cloud_dir": ")" + (folder / "shared").string() + R"("})");
  Play("early", "home", [] { Context::Wallet().SetCounterValue(CounterType::MONEY, 777); });
  Context::SavingHelper().SaveGame(Callback<bool>::Unowned([](bool saved) { EXPECT_TRUE(saved); }));
  WaitUntil([] { return !Context::SavingHelper().InAction(); });

  // A second data folder plays the new device. Copying the settings points it at the same cloud
  // folder, while its own save starts empty.
  std::filesystem::create_directory(folder / "second");
  std::filesystem::copy(folder / "settings.json", folder / "second");
  options = {};
  options.launch.dataFolder = folder / "second";
  Start();
  Answer("accept");
  UntilScene("home");
  // Makes sure that the 777 found at the end can only have come from the cloud.
  ASSERT_NE(Money(), 777);
  Context::SavingHelper().LoadCloudData(
      Callback<const SaveData&>::Unowned([](const SaveData& data) { Context::SavingHelper().RestartWith(data); }));
  UntilScene("loading");
  UntilScene("home");
  EXPECT_EQ(Money(), 777);
}

// The flag and the month are varied in turn from the one open case, so each is shown to close the
// event by itself.
TEST_F(LoadingTest, TheOilEventNeedsBothItsSwitchAndItsDates) {
  const struct {
    const char* flag;
    int month;
    bool open;
  } cases[] = {{"true", 9, true}, {"false", 9, false}, {"true", 6, false}};
  for (const auto& [flag, month, open] : cases) {
    UseSettings(Concat(R"({"remote_config": {"big-oil-event": )", flag, "}}"));
    options.now = DateTime{2030, month, 15}.ToTicks();
    // The switch that the game reads is one that the shipped settings name, so writing it is not warned of.
    EXPECT_THAT(WarningsDuring([&] { Start(); }), testing::Not(HasSubstr("switch"))) << flag << month;
    // The configuration arrives after the start, so the event is asked about only once it has been
    // fetched.
    WaitUntil([] { return Context::RemoteConfig().IsFetched(); });
    EXPECT_EQ(Context::RemoteConfig().IsHolidayActive(HolidayType::BIG_OIL_EVENT), open) << flag << month;
  }
}

}  // namespace
}  // namespace Korvane::Gushmore
