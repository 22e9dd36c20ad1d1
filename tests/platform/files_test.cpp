/*
 * Checks how the game keeps its data on disk: atomic writes, bounded reads, the lock on the data
 * folder, the preferences file and the layered settings. The tests work on real files in temporary
 * folders and plant links, pipes, folders and endless devices where a plain file is expected.
 * WarningsDuring captures the log while a call runs, so both the wording and the number of
 * warnings are compared. Preferences and settings treat bad input differently: a preferences file
 * that cannot be read is moved aside and the game goes on with empty values, while a bad settings
 * file stops the start with a StartupError.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <nlohmann/json.hpp>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "core/audio/music_player.h"
#include "core/audio/sound_player.h"
#include "core/boot/context.h"
#include "engine/base/errors.h"
#include "engine/base/preferences.h"
#include "engine/text/localization.h"
#include "platform/files/data_folder.h"
#include "platform/files/files.h"
#include "platform/md5.h"
#include "platform/platform.h"
#include "platform/preferences/json_preferences.h"
#include "platform/settings/settings.h"
#include "progression/bonuses/bonuses_utils.h"
#include "support/failing_writes.h"
#include "support/game_test.h"
#include "support/logged.h"
#include "support/planted_pipes.h"
#include "support/temp_folder.h"

namespace Korvane::Gushmore {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::ThrowsMessage;
using testing::UnorderedElementsAre;

// Hidden names are listed too, so a leftover draft shows up in the result. The order of a
// directory listing is unspecified; compare more than one name without regard to order.
std::vector<std::string> NamesIn(const std::filesystem::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) names.push_back(entry.path().filename());
  return names;
}

TEST(Files, AFailedWriteKeepsTheOldBytesAndSaysWhy) {
  const TempFolder folder;
  // The length is given because the text holds a zero byte; without it the string would end after
  // "a", and a write that cuts at zero bytes would go unnoticed.
  const std::string bytes("a\0b", 3);
  ASSERT_TRUE(WriteFileAtomically(folder / "deep/file", bytes));
  {
    // Larger than the draft may grow, and than the captured log needs.
    const FailingWrites limit(WriteFault::FileTooLarge, 1 << 16);
    // The write of 131072 bytes runs into the limit of 65536 after it has begun, so this covers a
    // failure halfway and not one at opening.
    EXPECT_THAT(
        WarningsDuring([&] { EXPECT_FALSE(WriteFileAtomically(folder / "deep/file", std::string(1 << 17, 'n'))); }),
        HasSubstr("Cannot write " + (folder / "deep/file").string() + ": File too large"));
  }
  EXPECT_EQ(ReadFile(folder / "deep/file"), bytes);
  EXPECT_THAT(NamesIn(folder / "deep"), ElementsAre("file"));
  // A folder yields no bytes rather than an exception.
  EXPECT_EQ(ReadFile(folder / "deep"), std::nullopt);
}

TEST(Files, AWriteReplacesALinkAndFollowsNone) {
  const TempFolder folder;
  std::filesystem::create_directory(folder / "cloud");
  // The mask can only be read by setting it, so it is set to 0 and put back at once.
  const mode_t mask = umask(0);
  umask(mask);
  const struct {
    const char* link;
    const char* target;
  } cases[] = {{"cloud/.data.new", "../save.db"}, {"cloud/.data.new", "../outside"}, {"cloud/data", "../save.db"}};
  // Relative targets resolve from the link's own folder, so "../save.db" is the saved game beside
  // cloud. The rows plant a link beside the destination that leads to an existing file, the same
  // link leading to a missing one, and a link at the destination itself.
  for (const auto& [link, target] : cases) {
    ASSERT_TRUE(WriteFileAtomically(folder / "save.db", "game"));
    std::filesystem::remove(folder / "outside");
    std::filesystem::create_symlink(target, folder / link);
    EXPECT_TRUE(WriteFileAtomically(folder / "cloud/data", "document")) << link;
    EXPECT_EQ(ReadFile(folder / "save.db"), "game") << link << " to " << target;
    EXPECT_FALSE(std::filesystem::exists(folder / "outside")) << link << " to " << target;
    // symlink_status does not follow links, so this looks at the entry itself; a link that leads
    // to a regular file would fail here.
    EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(folder / "cloud/data"))) << link;
    EXPECT_EQ(ReadFile(folder / "cloud/data"), "document") << link;
    EXPECT_EQ(std::filesystem::status(folder / "cloud/data").permissions(),
              static_cast<std::filesystem::perms>(0644 & ~mask));
    // Removing a path that is already gone is no error, so the two calls clean up after each row,
    // whether the planted link was replaced or left alone.
    std::filesystem::remove(folder / link);
    std::filesystem::remove(folder / "cloud/data");
  }
}

TEST(Files, ARewriteKeepsThePermissionsOfTheFileItReplaces) {
  const TempFolder folder;
  ASSERT_TRUE(WriteFileAtomically(folder / "outside", "outside"));
  // Owner-read only, 0400, so that permissions copied through the link at the end of the test
  // would differ from the expected 0640.
  std::filesystem::permissions(folder / "outside", std::filesystem::perms::owner_read);
  // The mask belongs to the whole process. Until it is restored the checks are EXPECT and not
  // ASSERT, because an early return would leave 027 in force for later tests.
  const mode_t mask = umask(027);
  const struct {
    const char* name;
    mode_t mode;
    // The mode after the rewrite. "shared" keeps 0666 although the mask alone would cut it to
    // 0640, "set-user" loses its special bit and goes from 04700 to 0700, and "new" gets 0644 &
    // ~027 = 0640.
    mode_t expected;
  } cases[] = {{"private", 0600, 0600},   {"grouped", 0640, 0640},   {"shared", 0666, 0666},
               {"read-only", 0400, 0400}, {"set-user", 04700, 0700}, {"new", 0, 0640}};
  for (const auto& [name, mode, expected] : cases) {
    const std::filesystem::path file = folder / name;
    // Mode 0 marks the row that has no earlier file, so its write creates one.
    if (mode != 0) {
      EXPECT_TRUE(WriteFileAtomically(file, "old"));
      EXPECT_EQ(chmod(file.c_str(), mode), 0) << name;
    }
    EXPECT_TRUE(WriteFileAtomically(file, "new")) << name;
    EXPECT_EQ(ReadFile(file), "new") << name;
    // 07777 takes in the set-user, set-group and sticky bits, so a special bit that was carried
    // over would be seen.
    struct stat facts {};
    EXPECT_EQ(lstat(file.c_str(), &facts), 0) << name;
    EXPECT_EQ(facts.st_mode & 07777, expected) << name;
  }
  // A link is replaced by a new file, which takes nothing from where the link led.
  std::filesystem::create_symlink("outside", folder / "link");
  EXPECT_TRUE(WriteFileAtomically(folder / "link", "new"));
  umask(mask);
  EXPECT_EQ(std::filesystem::symlink_status(folder / "link").permissions(), static_cast<std::filesystem::perms>(0640));
  EXPECT_EQ(ReadFile(folder / "outside"), "outside");
}

TEST(Files, AWriteClearsTheDraftsOfItsFileThatAKilledWriterLeftLongAgo) {
  const TempFolder folder;
  ASSERT_TRUE(WriteFileAtomically(folder / "data", "old"));
  const auto longAgo = std::filesystem::file_time_type::clock::now() - std::chrono::hours(25);
  // Only the first name has to go: a dot, the file's name, a dot and eight letters or digits, and
  // old. The others each miss one condition: too young, a draft of another file, seven characters,
  // a hyphen among the eight, or no leading dot.
  const struct {
    const char* name;
    bool old;
  } left[] = {{".data.Ab3dE9xZ", true}, {".data.fresh123", false}, {".other.Ab3dE9xZ", true},
              {".data.Ab3dE9x", true},  {".data.Ab3d-9xZ", true},  {"data.Ab3dE9xZ", true}};
  for (const auto& [name, old] : left) {
    ASSERT_TRUE(WriteFileAtomically(folder / name, "draft"));
    if (old) std::filesystem::last_write_time(folder / name, longAgo);
  }
  // This write to "data" does the clearing; the drafts above were written under their own names
  // and are not drafts of one another.
  ASSERT_TRUE(WriteFileAtomically(folder / "data", "new"));
  EXPECT_THAT(NamesIn(folder.Path()), UnorderedElementsAre("data", ".data.fresh123", ".other.Ab3dE9xZ", ".data.Ab3dE9x",
                                                           ".data.Ab3d-9xZ", "data.Ab3dE9xZ"));
}

TEST(Files, TwoWritersOfOneFileLeaveOnlyWholeDocumentsForAReader) {
  constexpr int kWritesEach = 300;
  const TempFolder folder;
  const std::filesystem::path file = folder / "cloud/data";
  // The documents differ in both letter and length, so a cut, empty or mixed read equals neither
  // of them.
  const std::string documents[] = {std::string(200'000, 'a'), std::string(100'000, 'b')};
  ASSERT_TRUE(WriteFileAtomically(file, documents[0]));
  std::atomic<int> reads = 0;
  std::atomic<int> torn = 0;
  std::atomic<int> failures = 0;
  std::atomic<bool> writing = true;
  std::jthread reader([&] {
    while (writing) {
      const std::optional<std::string> bytes = ReadFile(file);
      // An absent file counts as torn as well, since an empty optional equals neither document:
      // the name must lead to a whole file at every moment.
      if (bytes != documents[0] && bytes != documents[1]) ++torn;
      ++reads;
    }
  });
  {
    // The writers are joined when this block ends, so the reader is told to stop only after the
    // last write.
    std::vector<std::jthread> writers;
    for (const std::string& document : documents) {
      // Each writer waits for the first read, so that reading and writing overlap. The document is
      // captured by reference, which holds because the array outlives the threads.
      writers.emplace_back([&] {
        while (reads == 0) std::this_thread::yield();
        for (int write = 0; write < kWritesEach; ++write) failures += !WriteFileAtomically(file, document) ? 1 : 0;
      });
    }
  }
  writing = false;
  // The counters are final only once the reader has ended, so it is joined before they are
  // compared.
  reader.join();
  EXPECT_EQ(failures, 0);
  EXPECT_EQ(torn, 0) << "of " << reads << " reads";
  EXPECT_THAT(NamesIn(folder / "cloud"), ElementsAre("data"));
}

/// A file of four bytes, a link to it, a folder and a pipe, side by side, for the readers to meet.
class FilesOfEveryKind : public testing::Test {
 protected:
  // Members are built before this body runs, so the folder and the pipe already exist here. The
  // check is EXPECT because a constructor cannot use ASSERT, which returns.
  FilesOfEveryKind() {
    EXPECT_TRUE(WriteFileAtomically(folder / "four", "1234"));
    std::filesystem::create_symlink("four", folder / "link");
    std::filesystem::create_directory(folder / "folder");
  }

  // Must stay declared before pipe, whose path is made from it.
  const TempFolder folder;
  const PlantedPipes pipe{{folder / "pipe"}};
};

TEST_F(FilesOfEveryKind, AreReadWholeOnlyWhenRegularAndWithinTheirLimit) {
  // A device that never ends has to be refused for its kind; reading it until the limit would give
  // TooLarge instead of NotRegular.
  std::filesystem::create_symlink("/dev/zero", folder / "endless");
  // The link leads to itself, so resolving it fails in the system, which gives Unreadable and not
  // Missing.
  std::filesystem::create_symlink("loop", folder / "loop");
  using enum WholeFile::Status;
  // The limit is inclusive: four bytes pass with a limit of 4 and are too many for 3. This reader
  // follows links, so "link" yields the bytes of "four".
  const struct {
    const char* name;
    std::size_t limit;
    WholeFile::Status status;
    const char* warning;
  } cases[] = {{"four", 4, Read, ""},
               {"link", 4, Read, ""},
               {"four", 3, TooLarge, "four is not read: it holds more than 3 bytes"},
               {"endless", kMaxDocumentBytes, NotRegular, "endless is not read: it is not a regular file"},
               {"pipe", 4, NotRegular, "pipe is not read: it is not a regular file"},
               {"folder", 4, NotRegular, "folder is not read: it is not a regular file"},
               {"loop", 4, Unreadable, "loop is not read: Too many levels of symbolic links"},
               {"missing", 4, Missing, ""}};
  for (const auto& [name, limit, status, warning] : cases) {
    const std::filesystem::path file = folder / name;
    const WholeFile whole = ReadWholeFile(file, limit);
    EXPECT_EQ(whole.status, status) << name << " within " << limit;
    // Anything but Read comes without bytes, so a file that is too large does not hand over its
    // beginning.
    EXPECT_EQ(whole.bytes, status == Read ? "1234" : "") << name << " within " << limit;
    const std::string warnings = WarningsDuring([&] { ReadFile(file, limit); });
    // An empty expectation means silence and needs its own comparison, because HasSubstr with an
    // empty string matches any log. A missing file is an ordinary case and is not warned about.
    if (*warning == '\0') {
      EXPECT_EQ(warnings, "") << name;
    } else {
      EXPECT_THAT(warnings, HasSubstr(warning)) << name;
    }
  }
  // Opening a pipe for reading normally waits for a writer and could hang the game, so its kind
  // has to be found out without opening it.
  EXPECT_THAT(pipe.Opened(), IsEmpty());
}

TEST_F(FilesOfEveryKind, HaveTheirEndReadOnlyWhenARegularFileStandsInTheirPlace) {
  using enum WholeFile::Status;
  // At most the last bytes are returned: 3 of "1234" gives "234", 9 gives the whole file, and 0
  // gives nothing but still counts as Read. Unlike the whole-file reader, this one does not follow
  // a link.
  const struct {
    const char* name;
    std::size_t most;
    WholeFile::Status status;
    const char* bytes;
  } cases[] = {{"four", 3, Read, "234"},    {"four", 4, Read, "1234"},   {"four", 9, Read, "1234"},
               {"four", 0, Read, ""},       {"link", 4, NotRegular, ""}, {"folder", 4, NotRegular, ""},
               {"pipe", 4, NotRegular, ""}, {"missing", 4, Missing, ""}};
  for (const auto& [name, most, status, bytes] : cases) {
    const WholeFile end = ReadFileEnd(folder / name, most);
    EXPECT_EQ(end.status, status) << name << " up to " << most;
    EXPECT_EQ(end.bytes, bytes) << name << " up to " << most;
  }
  EXPECT_THAT(pipe.Opened(), IsEmpty());
}

// The digest begins with a zero digit, which printing it as a number without padding would drop.
TEST(Md5, KeepsLeadingZeros) { EXPECT_EQ(Md5Hex("a"), "0cc175b9c0f1b6a831c399e269772661"); }

TEST(LockedDataFolder, AdmitsOneGameAtATimeAndLeavesNothingBehind) {
  const TempFolder folder;
  {
    // Both locks are taken in one process, so a lock that only keeps other processes out would not
    // pass.
    const LockedDataFolder first(folder / "game");
    EXPECT_THAT([&] { LockedDataFolder second(folder / "game"); },
                ThrowsMessage<StartupError>(HasSubstr("already running")));
  }
  // The first lock has been released with its block, so the folder can be locked again. The
  // temporary still holds it while the folder is examined, so not even a lock file may lie inside.
  EXPECT_TRUE(std::filesystem::is_empty(LockedDataFolder(folder / "game").Path()));
}

TEST(LockedDataFolder, RefusesAnUnwritableFolder) {
  // Neither path depends on permission bits, which would not stop a test run as root: /proc/self
  // takes no new files, and /dev/null is not a folder that could hold one.
  for (const char* path : {"/proc/self", "/dev/null/game"}) {
    EXPECT_THAT([&] { LockedDataFolder folder(path); }, ThrowsMessage<StartupError>(HasSubstr("Cannot write")));
  }
}

/// Sets an environment variable, or unsets it for null, until it goes out of scope.
class ScopedVariable final {
 public:
  // Only the pointer to the name is kept, so the name must outlive the object. The old value is
  // copied before Set, because changing the environment may invalidate what getenv returned.
  ScopedVariable(const char* name, const char* value) : _name(name) {
    if (const char* old = std::getenv(name)) _old = old;
    Set(value);
  }
  ~ScopedVariable() { Set(_old ? _old->c_str() : nullptr); }
  ScopedVariable(const ScopedVariable&) = delete;
  ScopedVariable& operator=(const ScopedVariable&) = delete;

 private:
  // Null removes the variable, while an empty string leaves it set but empty; the two are
  // different cases for the code that reads the environment.
  void Set(const char* value) const {
    if (value == nullptr) {
      unsetenv(_name);
    } else {
      setenv(_name, value, 1);
    }
  }

  const char* _name;
  // Empty if the variable was not set before, in which case the destructor unsets it again.
  std::optional<std::string> _old;
};

TEST(LockedDataFolder, OnlyAnAbsoluteFolderOfTheEnvironmentHoldsTheSavedGame) {
  struct Case {
    const char* data;
    const char* home;
    const char* expected;
  };
  // An absolute data folder wins. A relative one is passed over in favour of the home folder, and
  // a home that is unset, empty or relative counts as none, which is an error.
  for (const auto& [data, home, expected] :
       {Case{"/data", "/home/ann", "/data/gushmore"}, Case{"data", "/home/ann", "/home/ann/.local/share/gushmore"},
        Case{nullptr, nullptr, nullptr}, Case{nullptr, "", nullptr}, Case{"data", "relhome", nullptr},
        Case{nullptr, "./home", nullptr}}) {
    // Declared inside the loop, so each row's variables are restored before the next row sets its
    // own.
    const ScopedVariable dataHome("XDG_DATA_HOME", data);
    const ScopedVariable userHome("HOME", home);
    if (expected != nullptr) {
      EXPECT_EQ(LockedDataFolder::DefaultPath(), expected);
    } else {
      EXPECT_THAT([] { LockedDataFolder::DefaultPath(); },
                  testing::ThrowsMessage<StartupError>(HasSubstr("There is no home folder")))
          << (home ? home : "unset");
    }
  }
}

TEST(JsonPreferences, KeepsEveryTypeApart) {
  const TempFolder folder;
  // 1.0F has to come back as a fraction and not as the whole number 1, and 0.1F must survive the
  // way through decimal text unchanged. The text holds quotes and letters beyond ASCII.
  const PreferenceValues values{{"int", -1}, {"whole", 1.0F}, {"float", 0.1F}, {"text", std::string("нефть \"1\"")}};
  ASSERT_TRUE(JsonPreferences(folder / "p.json").Write(values));
  EXPECT_EQ(JsonPreferences(folder / "p.json").Read(), values);
}

class PreferencesFileTest : public GameTest {};

constexpr const char* kConsentKey = "GdprService.GDPR:0.0.1";

// The search goes on behind each match, so overlapping matches count once. The part must not be
// empty, or the search would never advance.
std::size_t Occurrences(const std::string& text, const std::string& part) {
  std::size_t count = 0;
  for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++count;
  return count;
}

TEST_F(PreferencesFileTest, AValueTheGameCannotUseIsNamedWithWhatServesInsteadAndKept) {
  struct Case {
    // Given to the game as the system's language, and also the language expected in the end, since
    // it serves where the stored one is unusable.
    const char* systemLanguage;
    const char* key;
    const char* written;
    const char* warning;
    bool asksConsent = false;
    /// What the game writes over it, if anything.
    const char* rewritten = nullptr;
  };
  // One ordinary run leaves a complete preferences file behind. Its content is the base for the
  // rows, each of which replaces a single key in a fresh copy.
  Play();
  Quit();
  options.preset.clear();
  const std::filesystem::path file = DataFolder() / "preferences.json";
  const auto sound = nlohmann::json::parse(ReadFile(file).value());
  for (const auto& [systemLanguage, key, written, warning, asksConsent, rewritten] :
       {Case{"en", "SoundPlayer_enabled", "false",
             R"("SoundPlayer_enabled" is false, not a whole number from -2147483648)"},
        Case{"en", "MusicPlayer_enabled", R"("off")", R"("MusicPlayer_enabled" is "off", not a whole number from)"},
        Case{"en", "MusicPlayer_enabled", "3000000001",
             R"("MusicPlayer_enabled" is 3000000001, not a whole number from -2147483648 to 2147483647; 1 is)"},
        Case{"en", "sfx_volume", "[-80]", R"("sfx_volume" is [-80], not a number; 0.0 is used instead)"},
        Case{"en", "language", R"("xx")", R"("language" is "xx", not one of the game's languages (en, ru); "en" is)"},
        Case{"en", "language", R"("")", R"("language" is "", not one of the game's languages (en, ru); "en" is)"},
        Case{"ru", "language", "42", R"("language" is 42, not one of the game's languages (en, ru); "ru" is used)"},
        Case{"en", "language", "{}", R"("language" is {}, not one of the game's languages (en, ru); "en" is used)"},
        Case{"en", "SoundPlayer_enabled", "2", R"("SoundPlayer_enabled" is 2, not 0 or 1; 1 is used instead)"},
        Case{"en", "MusicPlayer_enabled", "7", R"("MusicPlayer_enabled" is 7, not 0 or 1; 1 is used instead)"},
        Case{"en", "SoundPlayer_enabled", "-1", R"("SoundPlayer_enabled" is -1, not 0 or 1; 1 is used instead)"},
        // The flag of a bonus that is not running is cleared at once.
        Case{"en", "BONUS_ACTIVE_AUTO", "2", R"("BONUS_ACTIVE_AUTO" is 2, not 0 or 1; 0 is used instead)", false, "0"},
        Case{"en", kConsentKey, "7", R"("GdprService.GDPR:0.0.1" is 7, not 0, 1 or 2; 0 is used instead)", true},
        Case{"en", kConsentKey, "-1", R"("GdprService.GDPR:0.0.1" is -1, not 0, 1 or 2; 0 is used instead)", true},
        Case{"en", "sfx_volume", "1000", R"("sfx_volume" is 1000, not a number from -80 to 0; 0.0 is used instead)"},
        Case{"en", "music_volume", "20", R"("music_volume" is 20, not a number from -80 to 0; 0.0 is used instead)"},
        Case{"en", "sfx_volume", "1.5", R"("sfx_volume" is 1.5, not a number from -80 to 0; 0.0 is used instead)"},
        Case{"en", "music_volume", "1e40", R"("music_volume" is 1e+40, not a number from -80 to 0; 0.0 is used)"}}) {
    SCOPED_TRACE(Concat(key, " ", written));
    auto edited = sound;
    edited[key] = nlohmann::json::parse(written);
    ASSERT_TRUE(WriteFileAtomically(file, edited.dump()));
    options.launch.language = systemLanguage;
    const std::string warnings = WarningsDuring([&, asks = asksConsent] {
      Start();
      // An unusable consent value counts as 0, so the game stops at the consent dialog and would
      // not reach home.
      if (asks) return UntilDialog("GdprView");
      BootInto("home");
    });
    EXPECT_THAT(warnings, HasSubstr(file.string() + ": " + warning));
    // One warning per value, even if the game reads the key more than once during the start.
    EXPECT_EQ(Occurrences(warnings, Concat('"', key, "\" is")), 1) << warnings;
    EXPECT_TRUE(Context::SoundPlayer().IsSoundEnabled() && Context::MusicPlayer().IsMusicEnabled());
    EXPECT_EQ(Platform::Audio().GroupVolume(AudioGroup::Sfx), 0);
    EXPECT_EQ(Platform::Audio().GroupVolume(AudioGroup::Music), 0);
    EXPECT_FALSE(BonusesUtils::IsBonusActive(Bonuses::AUTO));
    EXPECT_EQ(HasDialog("GdprView"), asksConsent);
    EXPECT_EQ(Localization::Language(), systemLanguage);

    // Saving an unrelated key makes the game rewrite the file. The unusable value has to survive
    // that: with "language" set to "xx" the game runs in English, but "xx" is still what the file
    // says.
    Preferences::SetInt("written", 1);
    Preferences::Save();
    // Both sides are parsed, so spacing and number format do not matter. A key that was dropped
    // reads as null and fails the comparison.
    EXPECT_EQ(nlohmann::json::parse(ReadFile(file).value()).value(key, nlohmann::json()),
              nlohmann::json::parse(rewritten == nullptr ? written : rewritten));
    Quit();
  }

  // Too large to be kept as a whole number, it still serves where a fraction is wanted.
  auto large = sound;
  large["fraction"] = 3000000001LL;
  ASSERT_TRUE(WriteFileAtomically(file, large.dump()));
  Start();
  // The value is above 2147483647, the largest whole number kept. As a float it rounds to
  // 3000000000, and so does the literal it is compared with.
  EXPECT_EQ(WarningsDuring([] { EXPECT_EQ(Preferences::GetFloat("fraction"), 3000000001.0F); }), "");
}

TEST(JsonPreferences, AKeyWrittenTwiceIsNamedWhereItStandsAndTheLastIsKept) {
  const TempFolder folder;
  struct Case {
    const char* text;
    const char* warning;
    PreferenceValues kept;
  };
  for (const auto& [text, warning, kept] : {Case{"{\"a\": 1,\n\"b\": 2,\n\"a\": \"x\"}",
                                                 "p.json:3: \"a\" is written twice; the last one is used",
                                                 {{"a", std::string("x")}, {"b", 2}}},
                                            Case{"{\"a\": {\"b\": 1,\n\"b\": 2}}",
                                                 "p.json:2: \"b\" is written twice; the last one is used",
                                                 {{"a", ForeignPreference{R"({"b":2})"}}}}}) {
    ASSERT_TRUE(WriteFileAtomically(folder / "p.json", text));
    PreferenceValues values;
    const std::string warnings = WarningsDuring([&] { values = JsonPreferences(folder / "p.json").Read(); });
    EXPECT_THAT(warnings, HasSubstr(warning)) << text;
    // One line break means one warning, so nothing else was logged.
    EXPECT_EQ(std::ranges::count(warnings, '\n'), 1) << warnings;
    EXPECT_EQ(values, kept) << text;
  }
}

TEST(JsonPreferences, SetsADamagedFileAside) {
  const TempFolder folder;
  // A cut-off object, valid JSON that is not an object, and an empty file are all treated as
  // damaged.
  for (const char* damaged : {"{\"a\": 1", "[1]", ""}) {
    ASSERT_TRUE(WriteFileAtomically(folder / "p.json", damaged));
    EXPECT_TRUE(JsonPreferences(folder / "p.json").Read().empty());
    EXPECT_EQ(ReadFile(folder / "p.json.damaged"), damaged);
    // Removed so that the next row cannot pass on the copy this row left.
    std::filesystem::remove(folder / "p.json.damaged");
  }
}

TEST(JsonPreferences, SetsAsideAFilePastTheLimitOrNotRegular) {
  const TempFolder folder;
  std::filesystem::create_symlink("/dev/zero", folder / "endless.json");
  std::string padded = R"({"a": 1})";
  // Trailing spaces keep the JSON valid, so only the size, one byte past the limit, can be the
  // reason for setting it aside.
  padded.resize(kMaxDocumentBytes + 1, ' ');
  ASSERT_TRUE(WriteFileAtomically(folder / "padded.json", padded));
  const PlantedPipes pipe({folder / "pipe.json"});
  std::filesystem::create_directory(folder / "folder.json");
  for (const char* name : {"endless.json", "padded.json", "pipe.json", "folder.json"}) {
    const std::filesystem::path file = folder / name;
    EXPECT_TRUE(JsonPreferences(file).Read().empty()) << name;
    // The entry itself must be gone; without symlink_status a link would be judged by its target.
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(file))) << name;
  }
  // The link was moved as a link, and /dev/zero was neither read nor copied.
  EXPECT_EQ(std::filesystem::read_symlink(folder / "endless.json.damaged"), "/dev/zero");
  // A limit that fits is passed here because the file is larger than kMaxDocumentBytes.
  EXPECT_EQ(ReadFile(folder / "padded.json.damaged", padded.size()), padded);
  EXPECT_TRUE(std::filesystem::is_fifo(folder / "pipe.json.damaged"));
  EXPECT_TRUE(std::filesystem::is_directory(folder / "folder.json.damaged"));
  EXPECT_THAT(pipe.Opened(), IsEmpty());
}

class AppSettingsTest : public testing::Test {
 protected:
  // Each call overwrites the same file and lays it over the settings gathered so far, so calls
  // within one test build on each other.
  void Overlay(std::string_view text) {
    ASSERT_TRUE(WriteFileAtomically(folder / "settings.json", text));
    settings.Overlay(folder / "settings.json");
  }

  TempFolder folder;
  AppSettings settings;
};

TEST_F(AppSettingsTest, ALaterFileChangesOnlyWhatItNames) {
  Overlay(R"({"store": "none", "cloud_dir": "cloud", "remote_config": {"event": true}})");
  // "cloud_dir" is not named and stays. "remote_config" is named, and its empty object replaces
  // the earlier one as a whole instead of being merged with it, so "event" disappears.
  Overlay(R"({"store": "sandbox", "remote_config": {}})");
  EXPECT_EQ(settings.Get("store"), "sandbox");
  EXPECT_EQ(settings.Get("cloud_dir"), "cloud");
  EXPECT_TRUE(settings.RemoteDefaults().empty());
}

TEST_F(AppSettingsTest, ABrokenFileIsReportedByLineWithoutItsSecrets) {
  for (const char* broken :
       {"{\n\n\"key\": \"secret\n}", "{\n\n\"key\": 7}", "{\"remote_config\": {\n\n\"key\": \"secret\"}}",
        "{\"contact_mail\": \"key\",\n\n\"key\": 7}", "{\"key\": \"a\",\n\n\"key\": [\"secret\"]}"}) {
    // Starts each row from fresh settings, so nothing carries over from the row before.
    settings = AppSettings();
    EXPECT_THAT([&] { Overlay(broken); },
                ThrowsMessage<StartupError>(AllOf(HasSubstr("settings.json:3:"), Not(HasSubstr("secret")))));
  }
}

TEST_F(AppSettingsTest, WhatIsWrittenTwiceOrNamesNoSwitchIsWarnedWhereItStands) {
  Overlay(R"({"store": "none", "remote_config": {"big-oil-event": true}})");
  struct Case {
    const char* text;
    const char* warning;
  };
  // The rows are laid over the same settings in turn. In the "odd" row the key "a" stands in two
  // separate objects, which is no repetition, so only the unknown setting is reported. Names are
  // logged escaped, and a long one is cut short.
  const Case cases[] = {
      {"{\"store\": \"none\",\n\"store\": \"sandbox\"}", "settings.json:2: \"store\" is written twice"},
      {"{\"remote_config\": {\n\"big-oil-event\": true,\n\"big-oil-event\": false}}",
       "settings.json:3: \"big-oil-event\" is written twice"},
      {R"({"remote_config": {"tab\tin": true}})", R"(there is no switch "tab\tin" in "remote_config")"},
      {R"({"remote_config": {"big-oil-evnt": true}})", R"(there is no switch "big-oil-evnt" in "remote_config")"},
      {R"({"odd": [{"a": 1}, {"a": 2}]})", R"(there is no setting "odd")"},
      {R"({"very long name that runs on and on and on past what a reader of the log needs to see of it": 1})",
       R"(there is no setting "very long name that runs on and on and on past what a reader of the log needs to...")"},
  };
  for (const auto& [text, warning] : cases) {
    const std::string warnings = WarningsDuring([&] { Overlay(text); });
    EXPECT_THAT(warnings, HasSubstr(warning)) << text;
    EXPECT_EQ(std::ranges::count(warnings, '\n'), 1) << warnings;
  }
  // The last of two entries in one file wins, and the later rows do not name "store".
  EXPECT_EQ(settings.Get("store"), "sandbox");
  // A switch that is not known is warned about but still stored. Only the last "remote_config" is
  // left, since each one replaces the one before.
  EXPECT_EQ(settings.RemoteDefaults(), AppSettings::Flags({{"big-oil-evnt", true}}));
  // Setting again in a later file what an earlier one set is the purpose of an overlay and gives
  // no warning.
  EXPECT_EQ(WarningsDuring([&] { Overlay(R"({"store": "none", "remote_config": {"big-oil-event": false}})"); }), "");
}

TEST_F(AppSettingsTest, AFilePastTheLimitOrNotRegularIsRefusedByName) {
  std::filesystem::create_symlink("/dev/zero", folder / "endless.json");
  std::string padded = R"({"store": "none"})";
  padded.resize(kMaxDocumentBytes + 1, ' ');
  ASSERT_TRUE(WriteFileAtomically(folder / "padded.json", padded));
  const PlantedPipes pipe({folder / "pipe.json"});
  std::filesystem::create_directory(folder / "folder.json");
  const struct {
    const char* name;
    const char* problem;
  } cases[] = {{"endless.json", "not a regular file"},
               {"padded.json", "too large"},
               {"pipe.json", "not a regular file"},
               {"folder.json", "not a regular file"},
               {"missing.json", "No such file"}};
  // Unlike preferences, settings give an error for a missing file too. The message names the file,
  // so the player can tell which one to look at.
  for (const auto& [name, problem] : cases) {
    EXPECT_THAT([&] { settings.Overlay(folder / name); },
                ThrowsMessage<StartupError>(AllOf(HasSubstr(name), HasSubstr(problem))));
  }
  EXPECT_THAT(pipe.Opened(), IsEmpty());
}

}  // namespace
}  // namespace Korvane::Gushmore
