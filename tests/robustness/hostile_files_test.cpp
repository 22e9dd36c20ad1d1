/*
 * Starts the game with damaged, endless or misplaced files and with a save it cannot write.
 * Damaged makes a fixed set of bad files from a good one, and StartsWith puts them in place and
 * demands that the game either starts or refuses by name without touching the file. Saved game and
 * settings may be refused, while preferences, notifications, the cloud copy and the remote
 * configuration must never stop a start. The last tests hold the saved game through a second
 * SQLite connection or make writes fail, and check what the player is told and what is kept.
 */
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "core/boot/context.h"
#include "core/cloud/cloud_document.h"
#include "core/cloud/saving_helper.h"
#include "core/remote_config/remote_config.h"
#include "core/save/abstract_data_helper.h"
#include "core/save/data_container.h"
#include "core/wallet/counter_manager.h"
#include "engine/base/errors.h"
#include "engine/base/format.h"
#include "engine/text/localization.h"
#include "platform/files/files.h"
#include "shop/notifications/notification_file.h"
#include "support/failing_writes.h"
#include "support/game_test.h"
#include "support/logged.h"
#include "support/loopback_server.h"
#include "support/planted_pipes.h"
#include "support/sqlite_file.h"

namespace Korvane::Gushmore {
namespace {

using testing::HasSubstr;

/// A sound file cut short, with bytes changed, and replaced by noise and by JSON that is out to do harm.
std::vector<std::string> Damaged(const std::string& sound) {
  // The fixed seed gives the same damage on every run, so a failure can be repeated.
  std::mt19937 chance(1);
  std::vector<std::string> files{sound.substr(0, 3), sound.substr(0, sound.size() / 2),
                                 sound.substr(0, sound.size() - 2)};
  // With four times as many changes as bytes, nearly the whole file is noise. The calls need a
  // file that is not empty, since the position is taken modulo its size.
  for (const std::size_t changes : {std::size_t{1}, std::size_t{4}, std::size_t{30}, 4 * sound.size()}) {
    std::string& file = files.emplace_back(sound);
    // The new byte is drawn before its position, because C++17 evaluates the right side of an
    // assignment first; splitting this up the other way round would change all the files.
    for (std::size_t change = 0; change < changes; ++change) file[chance() % file.size()] = static_cast<char>(chance());
  }
  // Nested 50,000 deep, which would exhaust the stack of a parser that calls itself for each
  // level.
  files.push_back(R"({"a": )" + std::string(50'000, '[') + std::string(50'000, ']') + "}");
  // Well-formed JSON, but the number is too large for a double.
  files.emplace_back(R"({"a": 1e999})");
  // Also well-formed, but not the object that a reader expects.
  files.emplace_back("null");
  return files;
}

class SlowHostileFiles : public GameTest {
 protected:
  SlowHostileFiles() {
    Play("mid");
    // A good cloud copy made from the mid-game save, taken while the game runs because its data is
    // needed. Quitting afterwards leaves the folder free for the tests.
    soundCloud = CloudDocument::Write(Context::DataHelper().GetData(), 0);
    Quit();
  }

  /// True when the game reaches home. Otherwise it must have named the file and left it as it was.
  bool StartsWith(const std::string& name, const std::string& bytes) {
    // The game must be closed before the file is replaced, or it could write its own state over
    // it.
    Quit();
    const std::filesystem::path file = DataFolder() / name;
    EXPECT_TRUE(WriteFileAtomically(file, bytes));
    try {
      Restart();
      // A StartupError is the only accepted way to refuse; any other exception leaves this method
      // and fails the test.
      return true;
    } catch (const StartupError& refusal) {
      EXPECT_THAT(refusal.what(), HasSubstr(name));
      // Compared inside EXPECT_TRUE so that a failure prints the refusal and not the whole binary
      // file.
      EXPECT_TRUE(ReadFile(file) == bytes) << refusal.what();
      return false;
    }
  }

  std::string soundCloud;
};

TEST_F(SlowHostileFiles, ASavedGameIsPlayedOrRefusedUntouched) {
  const std::string sound = ReadFile(DataFolder() / "save.db").value();
  // Either result is fine for random damage, so it is ignored; StartsWith itself checks a refusal.
  for (const std::string& bytes : Damaged(sound)) StartsWith("save.db", bytes);

  // Valid databases with a hostile content. A view that never ends and missing or altered tables
  // must be refused. An endless trigger and values of the wrong type must not keep the game from
  // starting.
  const struct {
    const char* sql;
    bool starts;
  } cases[] = {
      {"DROP TABLE HashedLong; CREATE VIEW HashedLong AS WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i FROM n) "
       "SELECT i PrefName, i Value, i Hash FROM n",
       false},
      {"DROP TABLE PrefLong; DROP TABLE HashedDouble; CREATE TABLE HashedDouble (other)", false},
      {"CREATE TRIGGER spin AFTER INSERT ON HashedLong BEGIN SELECT count(*) FROM "
       "(WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i FROM n) SELECT i FROM n); END",
       true},
      {"UPDATE HashedDouble SET Value = x'00ff'; UPDATE HashedString SET Value = NULL, Hash = 7", true},
  };
  for (const auto& [sql, starts] : cases) {
    const std::filesystem::path draft = folder / "draft.db";
    // Begins again from the good save, so the statements of one case do not carry over to the
    // next.
    ASSERT_TRUE(WriteFileAtomically(draft, sound));
    SqliteFile(draft).Run(sql);
    EXPECT_EQ(StartsWith("save.db", ReadFile(draft).value()), starts) << sql;
  }
}

TEST_F(SlowHostileFiles, SettingsAreUsedOrRefusedUntouched) {
  // Whether a damaged settings file is refused may differ from case to case, so the result is not
  // used here either.
  for (const std::string& bytes : Damaged(R"({"store": "sandbox", "remote_config": {"big-oil-event": true}})"))
    StartsWith("settings.json", bytes);
}

TEST_F(SlowHostileFiles, EveryUnreadablePreferencesFileIsKept) {
  const std::filesystem::path file = DataFolder() / "preferences.json";
  const std::vector<std::string> files = Damaged(ReadFile(file).value());
  for (const std::string& bytes : files) {
    Quit();
    ASSERT_TRUE(WriteFileAtomically(file, bytes));
    Relaunch();
    // With its preferences lost, the game can stop at an "accept" button before home. Waiting for
    // home alone would never end then.
    WaitUntil([this] { return SceneName() == "home" || CanTap("accept"); });
    if (CanTap("accept")) Tap("accept");
    UntilScene("home");
  }
  // The first file set aside gets the plain ending and the second a number, so a later one does
  // not replace an earlier one.
  EXPECT_EQ(ReadFile(file.string() + ".damaged"), files[0]);
  EXPECT_EQ(ReadFile(file.string() + ".damaged2"), files[1]);
}

TEST_F(SlowHostileFiles, AnEndlessSettingsFileIsRefusedByNameAndAnEndlessPreferencesFileIsSetAside) {
  Quit();
  // Reading /dev/zero never reaches an end, so a reader without a limit on the size would go on
  // until memory ran out.
  std::filesystem::create_symlink("/dev/zero", DataFolder() / "settings.json");
  EXPECT_THAT([this] { Restart(); }, testing::ThrowsMessage<StartupError>(HasSubstr("settings.json")));
  std::filesystem::remove(DataFolder() / "settings.json");
  // The link cannot be created while a file of that name exists.
  std::filesystem::remove(DataFolder() / "preferences.json");
  std::filesystem::create_symlink("/dev/zero", DataFolder() / "preferences.json");
  Relaunch();
  WaitUntil([this] { return SceneName() == "home" || CanTap("accept"); });
  // The link itself was renamed; it still points to the device, and nothing was copied from it.
  EXPECT_EQ(std::filesystem::read_symlink(DataFolder() / "preferences.json.damaged"), "/dev/zero");
}

TEST_F(SlowHostileFiles, APipeOrAFolderInTheWayOfAFileIsNamedAndNothingWaits) {
  // Opening a pipe to read normally blocks until somebody writes to it, so the game has to look at
  // the kind of file before it opens it. The loop repeats everything with folders under the same
  // names.
  LoopbackServer server;
  const std::string settings = Concat(R"({"remote_config_url": ")", server.Url("/missing"), "\"}");
  const std::filesystem::path data = DataFolder();
  std::filesystem::create_directories(data / "cloud");
  for (const bool asPipe : {true, false}) {
    const auto plant = [&](const std::vector<std::string>& names) {
      std::vector<std::filesystem::path> files;
      for (const std::string& name : names) files.push_back(data / name);
      if (!asPipe) {
        // The exchange empties the list while the folders are made, so PlantedPipes then gets no
        // names and no pipe is put where a folder stands.
        for (const std::filesystem::path& file : std::exchange(files, {})) std::filesystem::create_directories(file);
      }
      return std::make_unique<PlantedPipes>(files);
    };
    Quit();
    std::filesystem::remove(data / "settings.json");
    auto pipes = plant({"settings.json"});
    EXPECT_THAT([this] { Restart(); },
                testing::ThrowsMessage<StartupError>(HasSubstr("settings.json: it is not a regular file")));
    // The refusal alone is not enough: the pipe must not even have been opened.
    EXPECT_THAT(pipes->Opened(), testing::IsEmpty());
    std::filesystem::remove(data / "settings.json");
    UseSettings(settings);

    // The ordinary files have to make room before anything can be planted under their names.
    for (const char* name : {"preferences.json", "notifications.bin", "remote_config.json", "cloud/data"})
      std::filesystem::remove(data / name);
    pipes = plant({"preferences.json", "notifications.bin", "remote_config.json", "cloud/data"});
    const std::string warnings = WarningsDuring([this] {
      Relaunch();
      WaitUntil([this] { return SceneName() == "home" || CanTap("accept"); });
      if (CanTap("accept")) Tap("accept");
      UntilScene("home");
      // The later steps wait for the remote configuration and then ask for the cloud copy, so that
      // the warnings for all four files fall within the recorded time.
      WaitUntil([] { return Context::RemoteConfig().IsFetched(); });
      bool loaded = false;
      Context::SavingHelper().LoadCloudData(
          Callback<const SaveData&>::Unowned([&](const SaveData&) { loaded = true; }));
      // The callback writes to a local variable, so this function must not return before it has
      // been called.
      WaitUntil([&] { return loaded; });
    });
    for (const char* named :
         {"notifications.bin is not read: it is not a regular file",
          "remote_config.json is not read: it is not a regular file",
          "cloud/data is not read: it is not a regular file", "preferences.json is damaged (it is not a regular file)"})
      EXPECT_THAT(warnings, HasSubstr(named)) << (asPipe ? "as a pipe" : "as a folder");
    // What stood in the way was moved aside as it was and kept its kind.
    const auto aside = std::filesystem::status(data / "preferences.json.damaged").type();
    EXPECT_EQ(aside, asPipe ? std::filesystem::file_type::fifo : std::filesystem::file_type::directory);
    EXPECT_THAT(pipes->Opened(), testing::IsEmpty());
    Quit();
    // Clears the way for the second round. The file set aside must go too, or the folder would get
    // a numbered name; remove_all takes pipes and folders alike.
    for (const char* name : {"preferences.json.damaged", "notifications.bin", "remote_config.json", "cloud/data"})
      std::filesystem::remove_all(data / name);
  }
}

TEST_F(SlowHostileFiles, NoNotificationsFileStopsTheGame) {
  LocalNotification reminder;
  reminder.title = "Oil";
  // The latest time that fits, where adding anything would overflow.
  reminder.deliveryTime = INT64_MAX;
  NotificationFile::Write(folder / "draft", {reminder, reminder});
  for (const std::string& bytes : Damaged(ReadFile(folder / "draft").value())) {
    ASSERT_TRUE(StartsWith("notifications.bin", bytes));
    Away(60);
  }
}

TEST_F(SlowHostileFiles, ACloudCopyIsLoadedOrPassedOver) {
  for (const std::string& bytes : Damaged(soundCloud)) {
    ASSERT_TRUE(StartsWith("cloud/data", bytes));
    Context::SavingHelper().LoadCloudData(Callback<const SaveData&>::Unowned([](const SaveData& data) {
      // An empty result means that the copy was passed over. Otherwise the game restarts with the
      // loaded data, and it must reach home either way.
      if (!data.empty()) Context::SavingHelper().RestartWith(data);
    }));
    Frames(5);
    UntilScene("home");
    EXPECT_TRUE(ReadFile(DataFolder() / "cloud/data") == bytes);
  }
}

TEST_F(SlowHostileFiles, NoAnswerOfAServerStopsTheGame) {
  LoopbackServer server;
  UseSettings(
      Concat(R"({"promo_feed_url": ")", server.Url("/"), R"(", "remote_config_url": ")", server.Url("/"), "\"}"));
  for (const std::string& bytes : Damaged(R"({"big-oil-event": true, "adItems": [{"gameName": "a", "show": true}]})")) {
    // The same bytes come back as the answer to both addresses and lie in the local remote
    // configuration, so the game meets them from both sides.
    server.Serve("/", {.body = bytes});
    ASSERT_TRUE(StartsWith("remote_config.json", bytes));
  }
  // Damaged makes ten files, and two addresses are asked for each: at least 20 requests prove that
  // the answers were really fetched.
  EXPECT_GE(server.Requests().size(), 20U);
}

class UnwritableSaveTest : public GameTest {};

TEST_F(UnwritableSaveTest, ThePlayerIsToldOnceThatProgressIsNotBeingSavedAndWhyWhileTheGameKeepsTrying) {
  Play("early", "home");
  const auto earn = [](double money) {
    Context::Wallet().SetCounterValue(CounterType::MONEY, money);
    // Ends the frame and flushes by hand, so the write is attempted now and the failure is there
    // for the next frames to show.
    Context::DataHelper().Data().EndFrame();
    Context::DataHelper().Data().Flush();
  };
  {
    SqliteFile other(DataFolder() / "save.db");
    // BEGIN IMMEDIATE takes SQLite's write lock at once, and the game's own writes are refused
    // until the COMMIT.
    other.Run("BEGIN IMMEDIATE");
    earn(111);
    Frames(2);
    EXPECT_THAT(Dialogs(), testing::ElementsAre("ThreeButtonDialog"));
    EXPECT_TRUE(Shows("Your progress is not being saved: another program is using the saved game."));
    Back();
    Frames(2);
    ASSERT_THAT(Dialogs(), testing::IsEmpty());

    // The save fails a second time and the scene changes, but the player has already been told, so
    // no dialog may come back.
    earn(222);
    LoadScene("map");
    Frames(2);
    EXPECT_THAT(Dialogs(), testing::IsEmpty());
    other.Run("COMMIT");
  }
  Restart();
  // The later amount reached the file after the lock was gone, which shows that the game kept what
  // it could not write.
  EXPECT_EQ(Context::Wallet().GetCounterValue(CounterType::MONEY), 222);
}

/// What another program or the disk does to the saved game, from the moment it takes the file until it lets it go.
struct Hold {
  std::function<void(SqliteFile&other, const std::filesystem::path&file)> take, release;
  // Set when the game's writes themselves are to fail; left empty when holding the file is enough.
  std::optional<WriteFault> fault;
};

const Hold kLock{[](SqliteFile& other, auto&) { other.Run("BEGIN IMMEDIATE"); },
                 [](SqliteFile& other, auto&) { other.Run("COMMIT"); }};
// Functions that do nothing rather than empty ones, since calling an empty std::function throws.
const Hold kNoHold{[](auto&, auto&) {}, [](auto&, auto&) {}};

/// Byte 18 of the header, which a later version of SQLite raises for a file that only it may write.
void MarkWriteVersion(SqliteFile& other, const std::filesystem::path& file, char version) {
  // Opened for both reading and writing, so the file is not cut to zero length. The stream is
  // closed at the end of this statement, so the byte is in the file before the next one runs.
  std::fstream(file, std::ios::binary | std::ios::in | std::ios::out).seekp(18).put(version);
  // The game's SQLite reads the header again only once another program has written.
  other.Run("UPDATE HashedLong SET Value = Value");
}

/// Once SQLite has read that mark, it takes the file for read-only until it is opened again.
const Hold kLaterVersion{
    [](SqliteFile& other, const std::filesystem::path& file) {
      // The header then lies in the file alone, not in the log.
      other.Run("PRAGMA wal_checkpoint(TRUNCATE); SELECT count(*) FROM sqlite_master");
      // Raises the mark to 3, above the 2 that letting go puts back.
      MarkWriteVersion(other, file, '\x03');
    },
    [](SqliteFile& other, const std::filesystem::path& file) { MarkWriteVersion(other, file, '\x02'); }};

TEST_F(UnwritableSaveTest, ThePlayerIsToldWhyInTheirOwnLanguage) {
  const struct {
    const char* what;
    // The holds written in braces below are temporaries. Initialising the array this way keeps
    // them alive as long as the array itself.
    const Hold& hold;
    const char* language;
    const char* shown;
    /// Whether the game gets through once the file is let go, rather than only when it opens the file again.
    bool clears = true;
  } cases[] = {
      {"another program's lock", kLock, "ru", "Ваш прогресс не сохраняется: файл сохранения занят другой программой."},
      {"a full disk",
       {kNoHold.take, kNoHold.release, WriteFault::NoSpace},
       "ru",
       "Ваш прогресс не сохраняется: диск заполнен."},
      {"a file-size limit",
       {kNoHold.take, kNoHold.release, WriteFault::FileTooLarge},
       "en",
       "Your progress is not being saved: the disk cannot be written to."},
      {"a file-size limit",
       {kNoHold.take, kNoHold.release, WriteFault::FileTooLarge},
       "ru",
       "Ваш прогресс не сохраняется: не удаётся записать на диск."},
      {"a later version of SQLite taking the file", kLaterVersion, "en",
       "Your progress is not being saved: the saved game is read-only.", false},
      {"a later version of SQLite taking the file", kLaterVersion, "ru",
       "Ваш прогресс не сохраняется: файл сохранения защищён от записи.", false},
  };
  for (const auto& [what, hold, language, shown, clears] : cases) {
    SCOPED_TRACE(Concat(what, ", in ", language));
    // Starts afresh for each case, so a message already shown in one does not silence the next.
    Play("early", "home");
    Localization::SetLanguage(language);
    const std::filesystem::path file = DataFolder() / "save.db";
    {
      SqliteFile other(file);
      hold.take(other, file);
      std::optional<FailingWrites> refused;
      // Writes begin to fail only after the file has been taken, and work again before it is let
      // go, so the steps of the hold are not refused themselves.
      if (hold.fault) refused.emplace(*hold.fault);
      Context::Wallet().SetCounterValue(CounterType::MONEY, 111);
      Context::DataHelper().Data().EndFrame();
      Context::DataHelper().Data().Flush();
      Frames(2);
      EXPECT_TRUE(Shows(shown));
      refused.reset();
      hold.release(other, file);
    }
    // The second connection is closed by now, so the restart finds the file free.
    Restart();
    if (clears) {
      EXPECT_EQ(Context::Wallet().GetCounterValue(CounterType::MONEY), 111);
    } else {
      // Here the change is lost, since SQLite keeps the file read-only until it is opened again.
      // The game has to report this as an error, and the test expects it.
      ExpectError("could not be written to the saved game");
    }
  }
}

}  // namespace
}  // namespace Korvane::Gushmore
