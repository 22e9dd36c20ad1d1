/*
 * Tests the driver at its edges: the command line it parses, and the game it then launches, moves
 * through time, scripts by console and photographs. The command-line tests need no game and work
 * on `Parse` alone. The others use `DriverTest`, whose `StartInScene` puts up a small scene with
 * known places and colours, and whose `Console` plays a script and keeps the verdict in `clean`.
 */
#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include <sstream>

#include "core/boot/context.h"
#include "driver/console.h"
#include "driver/driver_command_line.h"
#include "driver/presets.h"
#include "engine/base/log.h"
#include "engine/base/preferences.h"
#include "engine/base/strings.h"
#include "engine/content/content.h"
#include "engine/scene/scenes.h"
#include "engine/widgets/button.h"
#include "platform/files/files.h"
#include "platform/pictures/bitmap.h"
#include "platform/platform.h"
#include "support/game_test.h"
#include "support/logged.h"
#include "support/loopback_server.h"

namespace Korvane::Gushmore {
namespace {

using Json = nlohmann::json;
using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;

// Places count from the middle of a 720 by 1280 screen with y upwards, and the tests below rely on
// them. The button at -160 440 has its middle at pixel (360 - 160, 640 - 440) = (200, 200).
constexpr const char* kScene = R"(<scene><object name="canvas"><Canvas/>
  <object name="back" anchor="fill"><Image color="#0000ff"/></object>
  <object name="buy" at="-160 440" size="200 100"><Image color="#ff000080"/><Button/></object>
  <object name="label" size="10 10"><Text term="platform_store" wrap="false"/></object>
  <object name="window" at="0 -400" size="100 100"><Mask/>
    <object name="light" size="400 400"><Image color="#00ff00" additive="true"/></object>
  </object>
  <object name="coin" at="200 400" size="100 100"><Image sprite="icons/money" greyscale="1"/></object>
</object></scene>)";

// The constant exists for its initializer, which registers the presets before any test runs.
// "counted_more" first extends "counted" and then adds a step of its own, so it should count 1 +
// 10.
const bool kPreset = Presets::Add("counted", [] { Context::DataHelper().AppendLong("count", 1); }) &&
                     Presets::Extend("counted_more", "counted") &&
                     Presets::Add("counted_more", [] { Context::DataHelper().AppendLong("count", 10); });

class DriverTest : public GameTest {
 protected:
  void StartInScene() {
    // The scene has to be provided before it can be loaded by name.
    Content::Provide("scenes/driven.xml", kScene);
    Start();
    LoadScene("driven");
  }

  std::vector<Json> Console(const std::string& commands) {
    std::istringstream input(commands);
    std::ostringstream output;
    clean = RunConsole(*this, input, output);
    std::vector<Json> answers;
    for (const std::string& line : Split(output.str(), "\n")) answers.push_back(Json::parse(line));
    return answers;
  }

  bool clean = false;
};

/// The driver's options as parsed from the words given.
DriverCommand Parse(std::vector<std::string> words) {
  DriverCommand command;
  CLI::App commandLine;
  AddDriverOptions(commandLine, command);
  // CLI11 takes a vector of arguments in reverse order, last word first.
  std::ranges::reverse(words);
  commandLine.parse(words);
  return command;
}

TEST(DriverCommandLine, RefusesAValueThatWouldPlayAnotherGameNamingTheOption) {
  const TempFolder folder;
  // An ordinary file can be neither a gallery folder nor the parent of one.
  ASSERT_TRUE(WriteFileAtomically(folder / "file", ""));
  for (const std::vector<std::string>& words : {std::vector<std::string>{"--seed", "-1"},
                                                {"--seed", "99999999999999999999999"},
                                                {"--seed", "0x10"},
                                                {"--seed", ""},
                                                {"--monkey", "0"},
                                                {"--monkey", "-5"},
                                                {"--monkey", "99999999999999999999"},
                                                {"--preset", ""},
                                                {"--gallery", (folder / "file").string()},
                                                {"--gallery", (folder / "file/under").string()},
                                                {"--data-dir", ""},
                                                {"--language", "RU"},
                                                {"--language", "xx"},
                                                {"--language", ""},
                                                {"--language", "de"},
                                                {"--language", "1"}}) {
    // The message has to begin with the option's name, the first word of each case.
    EXPECT_THAT([&] { Parse(words); }, ThrowsMessage<CLI::ValidationError>(testing::StartsWith(words[0]))) << words[1];
  }
  const auto negativeSeed = [] { Parse({"--seed", "-1"}); };
  EXPECT_THAT(negativeSeed, ThrowsMessage<CLI::ValidationError>(HasSubstr("from 0 to 18446744073709551615, not '-1'")));
  const auto german = [] { Parse({"--language", "de"}); };
  EXPECT_THAT(german, ThrowsMessage<CLI::ValidationError>(HasSubstr("one of the game's languages (en, ru), not 'de'")));

  // The highest seed that fits 64 bits is still accepted; the cases above go past both ends of the
  // range.
  const DriverCommand monkey =
      Parse({"--seed", "18446744073709551615", "--monkey", "3", "--hostile", "--preset", "mid", "--language", "ru"});
  EXPECT_EQ(monkey.options.launch.seed, std::numeric_limits<std::uint64_t>::max());
  EXPECT_EQ(monkey.monkeyInputs, 3);
  EXPECT_TRUE(monkey.hostile);
  EXPECT_EQ(monkey.options.preset, "mid");
  EXPECT_EQ(monkey.options.launch.language, "ru");
  const DriverCommand gallery = Parse({"--gallery", (folder / "new/gallery").string(), "--only", "bank"});
  EXPECT_EQ(gallery.filter, "bank");
  // Parsing alone has to make the folder, along with its missing parent.
  EXPECT_TRUE(std::filesystem::is_directory(folder / "new/gallery"));
}

TEST(DriverCommandLine, RefusesAnOptionThatTheOthersWouldIgnoreNamingBoth) {
  struct Case {
    std::vector<std::string> words;
    const char* refused;
    const char* other;
  };
  const TempFolder folder;
  const std::string gallery = (folder / "gallery").string();
  for (const auto& [words, refused, other] :
       {Case{{"--only", "bank"}, "--only", "--gallery"}, Case{{"--hostile", "--seed", "7"}, "--hostile", "--monkey"},
        Case{{"--gallery", gallery, "--data-dir", folder.Path().string()}, "--gallery", "--data-dir"},
        Case{{"--gallery", gallery, "--monkey", "3"}, "--gallery", "--monkey"},
        Case{{"--preset", "late", "--gallery", gallery}, "--gallery", "--preset"}}) {
    SCOPED_TRACE(Join(words, " "));
    EXPECT_THAT([&] { Parse(words); }, ThrowsMessage<CLI::ParseError>(AllOf(HasSubstr(refused), HasSubstr(other))));
  }
  // The refusals must come before any gallery folder is made.
  EXPECT_FALSE(std::filesystem::exists(gallery));
}

TEST_F(DriverTest, TheClockMovesExactlyWithFramesAndSkips) {
  options.utcOffsetMinutes = 90;
  Start();
  const Ticks before = Clock::UtcTicks();
  Wait(10);
  Skip(-4);
  Away(0.5);
  // 10 seconds played, 4 skipped backwards and half a second away leave 6.5 seconds, or 6500
  // milliseconds.
  EXPECT_EQ(Clock::UtcTicks() - before, 6500 * kTicksPerMillisecond);
  EXPECT_EQ(Clock::LocalTicks() - Clock::UtcTicks(), 90 * kTicksPerMinute);
}

TEST_F(DriverTest, APresetBuildsOnItsBaseAndNeverOverwritesASave) {
  options.preset = "counted_more";
  Start();
  // The second launch finds the save of the first. Were the preset applied again on top of it, the
  // count would be 22 rather than 11.
  Start();
  EXPECT_EQ(Context::DataHelper().GetLong("count"), 11);
}

TEST_F(DriverTest, APresetWarnsOfEachFaultInTheSettingsAndPreferencesOnce) {
  struct Case {
    std::function<void()> prepare;
    std::vector<std::string> warnings;
  };
  UseSettings(R"({"no_such_setting": 1, "store": "shop"})");
  ASSERT_TRUE(WriteFileAtomically(folder / "preferences.json", R"({"language": "xx"})"));
  const std::vector<std::string> settingsWarnings{R"(there is no setting "no_such_setting")",
                                                  R"(The setting "store" is "shop")"};
  options.preset = "early";
  for (const auto& [prepare, warnings] :
       {Case{nullptr, {R"("language" is "xx")"}},
        // What only the prepared save holds is warned of by the game that opens it.
        Case{[] { Preferences::SetString("language", "yy"); }, {R"("language" is "xx")", R"("language" is "yy")"}}}) {
    options.prepare = prepare;
    const std::string logged = WarningsDuring([this] { Start(); });
    for (const auto& each : {settingsWarnings, warnings}) {
      for (const std::string& warning : each) {
        std::size_t times = 0;
        // Counts every occurrence, so that a repeated warning fails the test just as a missing one
        // does.
        for (auto at = logged.find(warning); at != std::string::npos; at = logged.find(warning, at + 1)) ++times;
        EXPECT_EQ(times, 1) << warning << " in\n" << logged;
      }
    }
    Quit();
  }
}

TEST_F(DriverTest, OnlyALoopbackAddressMakesTheNetworkReachable) {
  Start();
  EXPECT_FALSE(Platform::Device().IsInternetReachable());
  LoopbackServer server;
  // A default `Answer` has status 200, whereas a path that was not served would give 404.
  UseSettings(R"({"time_server_url": ")" + server.Serve("/", {}) + "\"}");
  // Settings count for the launches that follow, so the running game has to be launched anew.
  Relaunch();
  EXPECT_TRUE(Platform::Device().IsInternetReachable());
  int status = 0;
  Platform::Http().Head(server.Url("/"), [&](const HttpResponse& response) { status = response.status; });
  Frames();
  EXPECT_EQ(status, 200);
}

TEST_F(DriverTest, TheConsoleLooksTapsAndReads) {
  StartInScene();
  The<Button>().OnClick.Add(Action::Unowned([] { Context::DataHelper().AppendLong("taps", 1); }));
  const int live = Scenes::CountObjects();
  // Both "tap buy" and "tap 200 200" hit the button, while 500 lies to the right of its edge at
  // 300, which makes two taps. "quit" ends the script before the last command, so eight commands
  // give seven answers.
  const auto answers = Console("look\ntap buy\ntap 200 200\ntap 500 200\nget taps\nfind Graphic\nquit\nwait 1");
  ASSERT_EQ(answers.size(), 7U);
  EXPECT_TRUE(clean);
  EXPECT_EQ(answers[0].at("scene"), "driven");
  // Left, top, width and height in pixels: the middle (200, 200) less half of 200 by 100 gives
  // (100, 150).
  EXPECT_EQ(answers[0].at("controls").at(0).at("rect"), Json({100, 150, 200, 100}));
  EXPECT_EQ(answers[0].at("texts").at(0).at("term"), "platform_store");
  // The label is only 10 by 10 units and may not wrap.
  EXPECT_EQ(answers[0].at("texts").at(0).at("overflows"), true);
  EXPECT_EQ(answers[0].at("objects"), live);
  EXPECT_EQ(answers[4].at("long"), 2);
  EXPECT_EQ(answers[4].at("double"), nullptr);
  // The four images and the one text; the mask is not among them.
  EXPECT_EQ(answers[5].at("objects").size(), 5U);
}

TEST_F(DriverTest, TheConsoleRefusesWhatCannotBeDone) {
  StartInScene();
  // An unknown command, a missing, a malformed and two out-of-range numbers, then names that
  // nothing in the game bears.
  for (const Json& answer :
       Console("dance\nwait\nwait soon\nwait -1\nskip 1e12\ntap nothing\nscene nowhere\nuntil dialog None")) {
    EXPECT_TRUE(answer.at("ok") == false && answer.contains("why")) << answer;
  }
  EXPECT_FALSE(clean);
}

TEST_F(DriverTest, ALoggedErrorSpoilsTheRun) {
  Start();
  Log::Error("on purpose");
  // The command itself succeeds, yet its answer carries the error logged before it, and that alone
  // makes the run unclean.
  EXPECT_EQ(Console("wait 0").at(0), Json({{"ok", true}, {"errors", {"on purpose"}}}));
  EXPECT_FALSE(clean);
}

TEST_F(DriverTest, AShotShowsBlendingClippingAndGrey) {
  StartInScene();
  // Half scale turns 720 by 1280 into 360 by 640, so the pixels below are half the screen's.
  Shot(folder / "shot.png", 0.5F);
  const Bitmap shot = Bitmap::Load(folder / "shot.png").value();
  ASSERT_EQ(std::pair(shot.width, shot.height), std::pair(360, 640));
  const auto pixel = [&](int x, int y) {
    // Rows follow one another from the top, with four bytes to a pixel.
    const auto first = shot.pixels.begin() + std::ptrdiff_t{4} * (y * shot.width + x);
    return std::vector<double>(first, first + 4);
  };
  const auto near = [](std::vector<double> color) { return testing::Pointwise(testing::DoubleNear(2), color); };
  // The button's red has alpha 0x80, or 128 of 255, which leaves 127 of the blue behind it.
  EXPECT_THAT(pixel(100, 100), near({128, 0, 127, 255}));
  // Additive green keeps the blue beneath it in full.
  EXPECT_THAT(pixel(180, 520), near({0, 255, 255, 255}));
  // The light reaches from 80 to 280 across, but the mask cuts it to 155 to 205, so here the
  // background shows.
  EXPECT_THAT(pixel(220, 520), near({0, 0, 255, 255}));
  // The shade depends on the sprite, so the test only asks that the three channels agree.
  const double grey = pixel(280, 120)[0];
  EXPECT_THAT(pixel(280, 120), near({grey, grey, grey, 255}));
}

}  // namespace
}  // namespace Korvane::Gushmore
