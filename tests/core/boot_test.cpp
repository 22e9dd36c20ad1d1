/*
 * Tests what the boot object keeps running across scenes: saving, owed rewards, sessions, cloud
 * saves, delayed callbacks and feature locks. The fixture starts the game and moves to an empty
 * scene, so nothing else touches the wallet or the save. Callbacks write words into one string,
 * which shows both whether they ran and in what order. Several tests quit or relaunch on the same
 * data folder, or read the save file directly, to see what has really been stored.
 */
#include <fstream>
#include <thread>

#include "core/boot/gushmore_context.h"
#include "core/boot/rate_dialog_timer.h"
#include "core/boot/scene_data.h"
#include "core/cloud/saving_helper.h"
#include "core/extensions/game_extension_item.h"
#include "core/extensions/game_extension_utils.h"
#include "core/rewards/owed_rewards.h"
#include "core/scheduling/delayed_callback.h"
#include "core/scheduling/invoke_utils.h"
#include "core/scheduling/thread_helper.h"
#include "core/sessions/session_utils.h"
#include "core/wallet/counter_manager.h"
#include "engine/base/errors.h"
#include "engine/base/format.h"
#include "engine/base/preferences.h"
#include "engine/content/content.h"
#include "engine/content/template.h"
#include "engine/engine.h"
#include "support/game_test.h"
#include "support/sqlite_file.h"

namespace Korvane::Gushmore {
namespace {

/// The boot object by itself, in a scene that does nothing.
class BootTest : public GameTest, public Tracked {
 public:
  // Public, and a member rather than a lambda, because the delay test names it as &BootTest::Note
  // to remove it and look it up.
  void Note() { notes += "note "; }

 protected:
  void SetUp() override {
    Content::Provide("scenes/blank.xml", "<scene/>");
    Boot();
  }

  void Boot() {
    Start();
    LoadScene("blank");
  }

  Action Noting(const std::string& text) {
    return {this, [this, text] { notes += text + " "; }};
  }

  static double Money() { return Context::Wallet().GetCounterValue(CounterType::MONEY); }
  // The returned action pays the reward when called. Until then it is owed, and the events tested
  // below pay it in its place.
  static Action OweMoney() {
    return OwedRewards::Owe([] { Context::Wallet().AppendCounterValue(CounterType::MONEY, 5); });
  }

  /// What a kill at this moment would leave.
  std::string OnDisk(const std::string& table, const std::string& key) const {
    // Queries the file itself and not the running game, so values that are still only in memory do
    // not show up.
    return SqliteFile(DataFolder() / "save.db").Run(Format("SELECT Value FROM {0} WHERE PrefName = '{1}'", table, key));
  }

  std::string notes;
};

TEST_F(BootTest, LoadingTheBootSceneAgainKeepsTheOneBootObject) {
  const auto cloud = Context::Find<SavingHelper>();
  Context::SceneData().AddString("from", "blank");
  LoadScene("loading");
  EXPECT_EQ(Scenes::FindAll<GushmoreContext>(Search::All).size(), 1U);
  EXPECT_EQ(Context::Find<SavingHelper>(), cloud);
  // Scene data lasts through one change of scene: the loading scene can read it, and the next
  // change clears it.
  EXPECT_EQ(Context::SceneData().GetString("from"), "blank");
  LoadScene("blank");
  EXPECT_EQ(Context::SceneData().GetString("from"), "");
}

TEST_F(BootTest, AFramesWritesReachTheDiskUnasked) {
  Context::DataHelper().SetLong("level", 3);
  Frames();
  // Polls in real time, as game time does not wait for the disk. It gives up after 500 * 20 ms =
  // 10 s.
  for (int wait = 0; wait < 500 && OnDisk("HashedLong", "level").empty(); ++wait) {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  EXPECT_EQ(OnDisk("HashedLong", "level"), "3");
}

TEST_F(BootTest, OwedRewardsArePaidOnSceneChangePauseAndQuit) {
  const Action cutShort = OweMoney();
  LoadScene("blank");
  EXPECT_EQ(Money(), 5);
  // Already paid by the change of scene, so calling the action late must add nothing. The 10.0
  // found on disk below, 5 + 5, confirms it.
  cutShort();

  const Action paused = OweMoney();
  // Pausing has to pay, save and note the stop time before it returns, since a paused game may be
  // ended without further notice.
  Engine::SetPaused(true);
  EXPECT_EQ(OnDisk("HashedDouble", "CounterKeys.CounterPref_MONEY"), "10.0");
  EXPECT_EQ(OnDisk("HashedLong", "SessionUtils.SESSION_STOP_TIME"), ToText(Clock::UtcTicks()));
  Engine::SetPaused(false);

  const Action quit = OweMoney();
  Relaunch();
  EXPECT_EQ(Money(), 15);
}

TEST_F(BootTest, AnUnreadableSaveStopsTheLaunch) {
  const auto file = DataFolder() / "save.db";
  // The save must be closed before it is overwritten with bytes that are no database.
  Quit();
  std::ofstream(file) << std::string(2000, 'x');
  EXPECT_THROW(Start(), StartupError);
  // The unchanged size shows that the launch did not replace the file with a fresh save.
  EXPECT_EQ(std::filesystem::file_size(file), 2000U);
}

TEST_F(BootTest, ASessionBeginsAfterTwoWholeMinutesAway) {
  EXPECT_EQ(SessionUtils::GetSessionsCount(), 1);
  Skip(300);
  Away(119);
  EXPECT_EQ(SessionUtils::GetSessionsCount(), 1);
  Away(120);
  EXPECT_EQ(SessionUtils::GetSessionsCount(), 2);
  // An absence too short to end the session counts towards it: 300 + 119 = 419 s, which is 6 whole
  // minutes.
  EXPECT_EQ(SessionUtils::GetLongestSession(0), 6);
  Relaunch(180);
  EXPECT_EQ(SessionUtils::GetSessionsCount(), 3);
}

TEST_F(BootTest, ACloudSaveLoadsInAnotherFolder) {
  UseSettings(Format(R"({{"cloud_dir": "{0}"}})", (folder / "shared").string()));
  Quit();
  Boot();
  Context::Wallet().AppendCounterValue(CounterType::MONEY, 777);
  const Callback<bool> noteOutcome{this, [this](bool saved) { notes += saved ? "saved " : "refused "; }};
  Context::SavingHelper().SaveGame(noteOutcome);
  // A second save during the first is refused at once, so its outcome is noted ahead of the first
  // one's.
  Context::SavingHelper().SaveGame(noteOutcome);
  WaitUntil([] { return !Context::SavingHelper().InAction(); });
  EXPECT_EQ(notes, "refused saved ");

  Quit();
  options.launch.dataFolder = folder / "second";
  std::filesystem::create_directory(folder / "second");
  // The copied settings point both folders to the same cloud directory, so the second has an empty
  // save but the same cloud.
  std::filesystem::copy(folder / "settings.json", folder / "second");
  Boot();
  ASSERT_EQ(Money(), 0);
  // This key and the owed reward belong to the save about to be replaced, and neither may survive:
  // the money must be 777 and not 782.
  Context::DataHelper().SetLong("only here", 1);
  const Action owed = OweMoney();
  Context::OnSaveReplaced().Add(this, [this] { notes = Concat(Money(), " in ", SceneName()); });
  Context::SavingHelper().LoadCloudData(
      {this, [](const SaveData& data) { Context::SavingHelper().RestartWith(data); }});
  UntilScene("loading");
  EXPECT_EQ(notes, "777 in loading");

  // Loads from disk once more, to show that the replacement was stored and not just held in
  // memory.
  Relaunch();
  EXPECT_EQ(Money(), 777);
  EXPECT_FALSE(Context::DataHelper().HasKey("only here"));
}

TEST_F(BootTest, TheWipeClearsSaveAndPreferences) {
  Context::Wallet().AppendCounterValue(CounterType::MONEY, 1);
  Preferences::SetInt("switch", 1);
  GushmoreContext::AllClear();
  UntilScene("loading");
  EXPECT_EQ(Money(), 0);
  EXPECT_FALSE(Preferences::HasKey("switch"));
}

TEST_F(BootTest, DelayedCallbacksCatchUpAfterAPauseButPlayTimeDelaysDoNot) {
  DelayedCallback& delays = Context::DelayedCallback();
  // Two calls with one delay within a millisecond are due together, and the later one runs first.
  Skip(static_cast<double>(kTicksPerMillisecond - Clock::UtcTicks() % kTicksPerMillisecond) / kTicksPerSecond);
  delays.Invoke(10, Noting("first"));
  // The clock was just set to the start of a millisecond, so 0.9 ms more stays within it and both
  // calls fall due together.
  Skip(0.0009);
  delays.Invoke(10, Noting("second"));
  delays.Invoke(5, {this, &BootTest::Note});
  delays.Invoke(20, {this, &BootTest::Note});
  InvokeUtils::Invoke(delays, Noting("played"), 2);
  // Of the two matching calls only the one due after 5 s goes. The other, due after 20 s, still
  // runs, which is why "note" comes last.
  EXPECT_TRUE(delays.Remove(this, &BootTest::Note));
  Wait(1);
  EXPECT_EQ(notes, "");

  Away(60);
  Wait(0.1);
  EXPECT_EQ(notes, "second first note ");
  EXPECT_FALSE(delays.Contains(this, &BootTest::Note));
  // Time away does not count for this one: 1 + 0.1 + 1 s of play passes its 2 s.
  Wait(1);
  EXPECT_EQ(notes, "second first note played ");
}

TEST_F(BootTest, WorkFromAnotherThreadRunsInTheNextFrame) {
  // The helper and the work are fetched on the main thread, when the captures are made. Joining
  // before the check rules out a race on the notes.
  std::thread([&helper = Context::ThreadHelper(), work = Noting("done")] { helper.Enqueue(work); }).join();
  EXPECT_EQ(notes, "");
  Frames();
  EXPECT_EQ(notes, "done ");
}

TEST_F(BootTest, ARatingIsNotAskedForWhilePostponedOrFresh) {
  // Hours from now to the stored time. A past time has to be 24 hours old, while a future one
  // postpones the question, but only up to 72 hours ahead.
  const std::pair<int, bool> hoursAhead[] = {{-24, true}, {-23, false}, {25, false}, {72, false}, {73, true}};
  for (const auto& [hours, due] : hoursAhead) {
    Context::DataHelper().SetLong("rate_us_shown_time", Clock::LocalTicks() + hours * kTicksPerHour);
    EXPECT_EQ(RateDialogTimer::CheckRateDialogNeedsToShown(), due) << hours;
  }
  // The loop ended on 73 hours, which was due, so this key alone turns the answer to no.
  Context::DataHelper().SetLong("rate_app_", 1);
  EXPECT_FALSE(RateDialogTimer::CheckRateDialogNeedsToShown());
}

TEST_F(BootTest, LockedPiecesAppearWhenTheirFeatureOpens) {
  Content::Provide("templates/locked.xml", R"(<template>
    <object name="Locked">
      <GameExtensionItem gameExtensionType="EXTENSION_MAP" isUI="false" actualParent="#sign"/>
      <object name="sign"/>
      <object name="shown"><GameExtensionItem gameExtensionType="EXTENSION_MAP"/></object>
      <object name="away"><GameExtensionItem gameExtensionType="EXTENSION_MAP"/></object>
    </object>
  </template>)");
  const auto locked = Template("locked").Instantiate();
  const auto shown = locked->Find("shown");
  const auto away = locked->Find("away");
  EXPECT_FALSE(locked->Find("sign")->IsActive());
  EXPECT_FALSE(shown->IsTouchable());
  EXPECT_EQ(shown->Alpha(), 0);

  // Switched off while the feature opens, this piece misses the change and has to catch up when it
  // is switched on again.
  away->SetActive(false);
  Context::Features().SetStateForGameExtension(GameExtensionType::EXTENSION_MAP, GameExtensionState::OPEN);
  away->SetActive(true);
  // Leaves time for the pieces to fade in before their alpha is read.
  Wait(0.6);
  EXPECT_TRUE(locked->Find("sign")->IsActive());
  EXPECT_TRUE(shown->IsTouchable());
  EXPECT_EQ(shown->Alpha(), 1);
  EXPECT_EQ(away->Alpha(), 1);
}

}  // namespace
}  // namespace Korvane::Gushmore
