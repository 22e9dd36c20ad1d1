/*
 * Checks what surrounds play: launching again on the same data, refusing bad settings or options,
 * telling components that the player leaves or quits, and fitting frames and picture to the
 * display. The two lifecycle tests share one list, which a witness component fills and which both
 * clear before the steps they check.
 */
#include <CLI/CLI.hpp>

#include "app/command_line.h"
#include "app/frame_pacer.h"
#include "core/boot/context.h"
#include "engine/base/errors.h"
#include "engine/base/preferences.h"
#include "engine/engine.h"
#include "platform/platform.h"
#include "platform/window/viewport.h"
#include "support/game_test.h"

namespace Korvane::Gushmore {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Global, so that the entries can still be read once the game and its components are gone.
std::vector<std::string> lifecycle;

class LifecycleWitness final : public Component {
  void OnApplicationPause(bool paused) override { lifecycle.emplace_back(paused ? "pause" : "resume"); }
  void OnApplicationFocus(bool focused) override { lifecycle.emplace_back(focused ? "focus" : "blur"); }
  void OnApplicationQuit() override { lifecycle.emplace_back("quit"); }
};

TEST_F(GameTest, ASecondLaunchFindsTheSaveAndThePreferences) {
  Start();
  EXPECT_TRUE(Platform::Device().IsFirstRun());
  Context::DataHelper().SetLong("saved", 7);
  Preferences::SetInt("preferred", 8);
  Relaunch();
  EXPECT_FALSE(Platform::Device().IsFirstRun());
  EXPECT_EQ(Context::DataHelper().GetLong("saved"), 7);
  EXPECT_EQ(Preferences::GetInt("preferred"), 8);
}

TEST_F(GameTest, BrokenSettingsStopTheLaunchBeforeTheSaveIsTouched) {
  UseSettings("{\n  oops");
  EXPECT_THAT([&] { Start(); }, testing::ThrowsMessage<StartupError>(HasSubstr("settings.json:2")));
  EXPECT_FALSE(std::filesystem::exists(folder / "save.db"));
  // Launching again in the same folder shows that the failed start left nothing behind that blocks
  // the next one.
  UseSettings("{}");
  Start();
}

TEST_F(GameTest, ASettingsFileThatLeadsNowhereStopsTheLaunchByName) {
  const auto own = folder / "settings.json";
  // The first target does not exist and the second makes the link point to itself, since a
  // relative target is resolved from the link's own folder.
  for (const std::filesystem::path target : {"missing.json", "settings.json"}) {
    // Deletes the link of the round before, not what it points to, and does no harm where there is
    // no file.
    std::filesystem::remove(own);
    std::filesystem::create_symlink(target, own);
    EXPECT_THAT([&] { Start(); }, testing::ThrowsMessage<StartupError>(HasSubstr(own.string()))) << target;
  }
}

TEST(CommandLine, AnEmptyPathIsRefusedByItsOption) {
  for (const char* option : {"--data-dir", "--settings"}) {
    LaunchOptions options;
    std::optional<Vec2> size;
    CLI::App commandLine;
    AddLaunchOptions(commandLine, options, size);
    const char* arguments[] = {"gushmore", option, ""};
    EXPECT_THAT([&] { commandLine.parse(static_cast<int>(std::size(arguments)), arguments); },
                testing::ThrowsMessage<CLI::ValidationError>(HasSubstr(option)));
  }
}

TEST_F(GameTest, LeavingAndQuittingReachTheComponentsInOrder) {
  Start();
  Object::Create("witness")->Add<LifecycleWitness>();
  lifecycle.clear();
  Away(60);
  Engine::RequestQuit();
  Frames();
  EXPECT_FALSE(IsRunning());
  EXPECT_THAT(lifecycle, ElementsAre("blur", "pause", "resume", "focus", "quit"));
}

TEST(Game, QuittingWhileMinimisedResumesFirstSoThatTheTimeAwayIsPaid) {
  const TempFolder folder;
  const ManualClock clock;
  lifecycle.clear();
  {
    Game game({.dataFolder = folder.Path(), .isolated = true}, clock);
    Object::Create("witness")->Add<LifecycleWitness>();
    game.SetPaused(true);
    game.Frame();
    EXPECT_EQ(Time::Frame(), 0);
  }
  EXPECT_THAT(lifecycle, ElementsAre("pause", "resume", "quit"));
}

TEST(FramePacer, GivesSixtyFramesASecondOnAnyDisplay) {
  for (const int hertz : {30, 60, 75, 144}) {
    FramePacer pacer;
    int frames = 0;
    // Refreshes come in pairs, one 10% short and one 10% long, which cancel out. The loop thus
    // covers ten seconds at each rate, for which 600 frames are due; at 60 Hz the jitter must not
    // drop or double a single one.
    for (int refresh = 0; refresh < hertz * 10; ++refresh) {
      const int due = pacer.Advance((refresh % 2 == 0 ? 0.9 : 1.1) / hertz);
      EXPECT_TRUE(hertz != 60 || due == 1);
      frames += due;
    }
    EXPECT_NEAR(frames, 600, 1) << hertz;
  }
}

TEST(Viewport, LetterboxesWhatIsTooWideOrTooTall) {
  EXPECT_EQ(FitViewport({720, 1440}), (Rect{{0, 0}, {720, 1440}}));
  // The pairs are opposite corners: 1320 - 600 = 720 of width for a height of 1280, or 9:16, with
  // 600 left free on both sides.
  EXPECT_EQ(FitViewport({1920, 1280}), (Rect{{600, 0}, {1320, 1280}}));
  // Here the height stops at 1800 - 200 = 1600 for a width of 720, or 9:20.
  EXPECT_EQ(FitViewport({720, 2000}), (Rect{{0, 200}, {720, 1800}}));
}

}  // namespace
}  // namespace Korvane::Gushmore
