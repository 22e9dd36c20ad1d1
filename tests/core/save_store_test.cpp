/*
 * Checks that the saved game reaches its SQLite file whole and in order, and that a file which
 * cannot be used is refused unchanged. Values set through the store queue up in memory and are
 * written by Flush, by closing the store, or by a background writer at the interval given to Open.
 * The tests look at the outcome through a second connection or as raw bytes. Those that damage the
 * file close the store first and then expect Open to throw a StartupError.
 */
#include <gmock/gmock.h>
#include <sys/stat.h>

#include <fstream>
#include <functional>
#include <limits>
#include <thread>

#include "core/save/abstract_data_helper.h"
#include "core/save/sqlite_data_container.h"
#include "engine/base/errors.h"
#include "engine/base/format.h"
#include "engine/base/log.h"
#include "platform/files/files.h"
#include "support/failing_writes.h"
#include "support/sqlite_file.h"
#include "support/temp_folder.h"

namespace Korvane::Gushmore {
namespace {

using namespace std::chrono_literals;

class SaveStoreTest : public testing::Test {
 protected:
  // With the default of an hour the background writer stays out of the way, and only Flush or
  // closing the store writes.
  void Open(std::chrono::milliseconds writeInterval = 1h) {
    // Must come first: emplace builds its argument before it destroys the old value, so the new
    // container would open the file before the old one had written its queue.
    store.reset();
    store.emplace(std::make_unique<SqliteDataContainer>(file, writeInterval));
  }

  // Uses a connection of its own and so sees only committed rows. They come back sorted and parted
  // by spaces, as in "a=2 b=3", or as an empty string if there are none.
  std::string StoredLongs() const {
    return SqliteFile(file).Run("SELECT PrefName || '=' || Value FROM HashedLong ORDER BY 1");
  }

  std::filesystem::path Beside(const char* suffix) const { return file.string() + suffix; }

  /// The saved game, its log and the log's index, each as it stands, or nothing where there is none.
  std::vector<std::optional<std::string>> Files() const {
    return {ReadFile(file), ReadFile(Beside("-wal")), ReadFile(Beside("-shm"))};
  }

  /// A sound save of 100 rows, closed by the game; or else left by a game that was killed, with its last change still
  /// in the log.
  void LeaveSave(bool killed) {
    // The log and index go too, since SQLite could apply a leftover log to the new save.
    for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(Beside(suffix));
    Open();
    for (int row = 0; row < 100; ++row) store->SetLong(Concat("key", row), row);
    // Closing writes the queued rows and leaves a complete file.
    store.reset();
    if (!killed) return;
    SqliteFile game(file);
    // The last connection to close normally folds the log into the save and deletes it. Without
    // this call there would be no log to find.
    game.LeaveLogAtClose();
    // This change lives only in the log, so losing the log would show as a lost change.
    game.Run("UPDATE HashedLong SET Value = -1 WHERE PrefName = 'key0'");
  }

  /// Overwrites the start of a table's first page, leaving the log of a killed game and the log's index as they were.
  void SpoilTable(const char* table) {
    // Read before the reader below opens the save, because that replaces the index.
    const std::optional<std::string> index = ReadFile(Beside("-shm"));
    std::size_t pageSize = 0;
    std::size_t page = 0;
    {
      SqliteFile reader(file);
      // Keeps the reader from folding the log into the save when it closes.
      reader.LeaveLogAtClose();
      pageSize = std::stoul(reader.Run("PRAGMA page_size"));
      page = std::stoul(reader.Run(Concat("SELECT rootpage FROM sqlite_master WHERE name = '", table, "'")));
    }
    // The reader built the index anew, as the first to open the log.
    if (index) std::ofstream(Beside("-shm"), std::ios::binary) << *index;
    std::string bytes = ReadFile(file).value();
    // Pages count from 1, so page 3 of 4096 bytes starts at byte 8192. The bytes written there are
    // no valid page header, which SQLite reports as a malformed image.
    bytes.replace((page - 1) * pageSize, 16, std::string(16, '\x7f'));
    std::ofstream(file, std::ios::binary) << bytes;
  }

  // Members are destroyed in reverse order, so the store closes its file before the folder goes.
  // The path below is built from the folder and must follow it.
  TempFolder folder;
  std::filesystem::path file = folder / "save.db";
  std::optional<AbstractDataHelper> store;
};

TEST_F(SaveStoreTest, EveryKindSurvivesARestart) {
  // Quotes and SQL in a key must be stored as plain text and not run as part of a statement.
  const std::string hostile = "x'); DROP TABLE HashedLong; --\"";
  Open();
  store->SetLong(hostile, INT64_MIN);
  store->SetDouble(hostile, 0.1 + 0.2);
  // The length of 11 bytes is given because the text holds a zero byte, at which a plain literal
  // would end.
  store->SetString(hostile, std::string("не\0фть", 11));
  store->SetString("ab", "c");
  store->AppendPrefLong("plain", 4);
  store->SetLong("gone", 1);
  store->Delete(*store->Get(SaveTable::HashedLong, "gone"));
  const SaveData written = store->GetData();
  // The hostile key counts once in each of three tables, then come "ab" and "plain". The deleted
  // "gone" must not come back.
  ASSERT_EQ(written.size(), 5U);

  Open();
  EXPECT_EQ(store->GetData(), written);
  // Written out in full, so that any change in how hashes are made shows here.
  EXPECT_EQ(store->Get(SaveTable::HashedString, "ab")->hash, "900150983cd24fb0d6963f7d28e17f72");
}

TEST_F(SaveStoreTest, AppendsWrapOrClampAndOnlyLongsCountAsKeys) {
  Open();
  store->SetLong("long", INT64_MAX);
  // Whole numbers wrap round: the largest plus 1 becomes the smallest.
  EXPECT_EQ(store->AppendLong("long", 1), INT64_MIN);
  // An absent key counts as 0, and the resulting -5 is raised to the lower bound.
  EXPECT_EQ(store->AppendLong("bounded", -5, 0), 0);
  // Infinity is held at the largest finite double.
  EXPECT_EQ(store->AppendDouble("double", std::numeric_limits<double>::infinity()), std::numeric_limits<double>::max());
  EXPECT_EQ(store->GetLong("absent"), 0);
  store->SetDouble("spoiled", std::numeric_limits<double>::quiet_NaN());
  // A stored NaN counts as 0. Otherwise every later sum would stay NaN.
  EXPECT_EQ(store->AppendDouble("spoiled", 2), 2);

  EXPECT_TRUE(store->HasKey("bounded"));
  EXPECT_FALSE(store->HasKey("double"));
  // Reading an absent key with GetLong has not created it.
  EXPECT_FALSE(store->HasKey("absent"));
}

TEST_F(SaveStoreTest, TheWriterStoresOnlyWholeFrames) {
  Open(1ms);
  store->SetLong("money", 10);
  store->Data().EndFrame();
  // Belongs to a frame that has not ended, so the writer must leave it alone.
  store->SetLong("money", 0);
  // Waits up to ten seconds for the writer's first write, so a slow machine does not fail the
  // test.
  for (int wait = 0; wait < 1000 && StoredLongs().empty(); ++wait) std::this_thread::sleep_for(10ms);
  // Gives the writer many more intervals in which it could wrongly store the 0.
  std::this_thread::sleep_for(20ms);
  EXPECT_EQ(StoredLongs(), "money=10");

  store->SetLong("pump", 1);
  store->Data().Flush();
  // Unlike the writer, Flush also stores the frame still in progress.
  EXPECT_EQ(StoredLongs(), "money=0 pump=1");
}

TEST_F(SaveStoreTest, ABatchThatFindsTheFileLockedIsKeptInOrder) {
  Open();
  SqliteFile other(file);
  // Takes the write lock, so the flush below cannot store its batch.
  other.Run("BEGIN IMMEDIATE");
  store->SetLong("a", 1);
  store->SetLong("a", 2);
  store->SetLong("b", 1);
  store->Data().Flush();
  other.Run("COMMIT");
  // None of the batch may have been written in part.
  ASSERT_EQ(StoredLongs(), "");

  store->SetLong("b", 3);
  store->Data().Flush();
  // The kept batch goes in before the newer row. In the other order the old b=1 would overwrite
  // b=3.
  EXPECT_EQ(StoredLongs(), "a=2 b=3");
}

TEST_F(SaveStoreTest, AFullDiskLosesNothingOnceItClears) {
  const struct {
    const char* what;
    WriteFault fault;
    WriteFailure failure;
  } cases[] = {
      {"a full disk", WriteFault::NoSpace, {WriteFailure::Cause::DiskFull, "database or disk is full"}},
      {"a file-size limit", WriteFault::FileTooLarge, {WriteFailure::Cause::DiskError, "disk I/O error"}},
  };
  for (const auto& [what, fault, failure] : cases) {
    SCOPED_TRACE(what);
    std::filesystem::remove(file);
    Open();
    store->SetLong("before", 1);
    store->Data().Flush();
    {
      // Writes fail only while this object lives, that is, to the end of the block.
      const FailingWrites refused(fault);
      for (int frame = 0; frame < 5; ++frame) {
        store->AppendLong("during", 1);
        store->Data().Flush();
      }
    }
    ASSERT_EQ(StoredLongs(), "before=1");
    // Must be asked before the next flush, because a write that succeeds withdraws the notice.
    EXPECT_EQ(store->Data().TakeFailureNotice(), failure);

    store->Data().Flush();
    // Five appends of 1, each followed by a failed flush, add up to 5: none is lost and none
    // counted twice.
    EXPECT_EQ(StoredLongs(), "before=1 during=5");
    // Closes the file before the next round removes it.
    store.reset();
  }
}

TEST_F(SaveStoreTest, TheWriterKeepsUpWithFlushesClearsAndALock) {
  Open(1ms);
  SqliteFile other(file);
  for (int frame = 1; frame <= 300; ++frame) {
    // Comes before this frame's append, so frames 1 to 39 are wiped and frames 40 to 300 leave a
    // count of 261.
    if (frame == 40) store->Clear();
    // The lock is held from frame 60 to 79 of each hundred. No flush falls in that span, but calls
    // to WriteSoon do, so it is the writer that meets the lock.
    if (frame % 100 == 60) other.Run("BEGIN IMMEDIATE");
    if (frame % 100 == 80) other.Run("COMMIT");
    store->AppendLong("frames", 1);
    store->Data().EndFrame();
    if (frame % 50 == 0) store->Data().Flush();
    if (frame % 7 == 0) store->Data().WriteSoon();
    std::this_thread::sleep_for(100us);
  }
  // Frame 300 ended with a flush, so nothing is still queued here.
  EXPECT_EQ(StoredLongs(), "frames=261");
}

TEST_F(SaveStoreTest, ARejectedRowDoesNotTakeItsBatchWithIt) {
  // The table is made before the game opens the file, with a rule that refuses the key "b".
  SqliteFile(file).Run("CREATE TABLE HashedLong (PrefName PRIMARY KEY CHECK (PrefName != 'b'), Value, Hash)");
  Open();
  for (const char* key : {"a", "b", "c"}) store->SetLong(key, 1);
  // Lets the warning through to stderr. The level goes back to Error afterwards, so that later
  // tests stay quiet.
  Log::SetLevel(Log::Level::Warning);
  testing::internal::CaptureStderr();
  store->Data().Flush();
  Log::SetLevel(Log::Level::Error);
  EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::HasSubstr("rejected \"b\""));
  EXPECT_EQ(StoredLongs(), "a=1 c=1");
}

TEST_F(SaveStoreTest, AppliedDataReplacesStoredAndQueuedRows) {
  Open();
  store->SetString("stored", "old");
  store->Data().Flush();
  store->SetLong("queued", 1);
  // The odd hash must come back as given, which shows that applied rows are not hashed anew.
  const SaveData data{{SaveTable::HashedDouble, "new", 2.5, "kept as it is"}};
  store->ApplyData(data);
  EXPECT_EQ(store->GetData(), data);
  // Reopening shows that the file, and not just memory, holds the new row alone.
  Open();
  EXPECT_EQ(store->GetData(), data);
}

TEST_F(SaveStoreTest, ADamagedFileIsNamedAndLeftAlone) {
  Open();
  for (int row = 0; row < 500; ++row) store->SetLong(Concat("key", row), row);
  store.reset();
  const std::string whole = ReadFile(file).value();

  // The three damages are a file that is no database, a save cut in half, and a save with sound
  // first 8192 bytes and nonsense after them.
  for (const std::string& damaged : {std::string(300, 'x'), whole.substr(0, whole.size() / 2),
                                     whole.substr(0, 8192) + std::string(whole.size() - 8192, 'x')}) {
    std::ofstream(file, std::ios::binary) << damaged;
    EXPECT_THAT([this] { Open(); }, testing::ThrowsMessage<StartupError>(testing::HasSubstr(file.string())));
    EXPECT_EQ(ReadFile(file), damaged);
  }
}

TEST_F(SaveStoreTest, WhatIsNoFileInPlaceOfTheSaveOrBesideItIsRefusedByName) {
  LeaveSave(false);
  const auto sound = Files();
  const auto make = [](const std::filesystem::path& odd, std::string_view kind) {
    if (kind == "a pipe") mkfifo(odd.c_str(), S_IRUSR | S_IWUSR);
    if (kind == "a folder") std::filesystem::create_directory(odd);
    // Both kinds are the same link to /dev/null. In place of the save it is followed and reported
    // as a device; beside the save it is refused as a link.
    if (kind == "a device" || kind == "a link") std::filesystem::create_symlink("/dev/null", odd);
  };
  // SQLite follows a link to the save, but takes none for the files beside it.
  const struct {
    const char* suffix;
    const char* kind;
  } cases[] = {{"", "a pipe"},     {"", "a folder"},     {"", "a device"},   {"-wal", "a pipe"}, {"-wal", "a folder"},
               {"-wal", "a link"}, {"-shm", "a folder"}, {"-shm", "a pipe"}, {"-shm", "a link"}};
  for (const auto& [suffix, kind] : cases) {
    SCOPED_TRACE(Concat(suffix, " ", kind));
    const std::filesystem::path odd = Beside(suffix);
    // Moves the sound save aside to free its name. It is put back after the check, so every case
    // starts from the same files.
    if (odd == file) std::filesystem::rename(file, Beside(".kept"));
    make(odd, kind);
    // Looks at the link itself and not at what it leads to, so a replaced link would be noticed.
    const auto type = std::filesystem::symlink_status(odd).type();
    EXPECT_THAT([this] { Open(); },
                testing::ThrowsMessage<StartupError>(testing::HasSubstr(Concat(odd.string(), " is ", kind))));
    EXPECT_EQ(std::filesystem::symlink_status(odd).type(), type);
    std::filesystem::remove(odd);
    if (odd == file) std::filesystem::rename(Beside(".kept"), file);
    EXPECT_TRUE(Files() == sound) << "a file was changed or made";
  }
}

TEST_F(SaveStoreTest, ASaveReachedThroughALinkIsCheckedBesideTheFileItLeadsTo) {
  // SQLite keeps the log and its index beside the file that the link leads to, not beside the link.
  const std::filesystem::path elsewhere = folder / "elsewhere";
  std::filesystem::create_directory(elsewhere);
  const std::filesystem::path target = elsewhere / "game.db";
  // Moves the save and whatever lies beside it to the target's name, then leaves a link in its
  // place.
  const auto linkSave = [&] {
    for (const char* suffix : {"", "-wal", "-shm"}) {
      if (std::filesystem::exists(Beside(suffix))) std::filesystem::rename(Beside(suffix), target.string() + suffix);
    }
    std::filesystem::create_symlink(target, file);
  };
  const auto targetFiles = [&] {
    return std::vector{ReadFile(target), ReadFile(target.string() + "-wal"), ReadFile(target.string() + "-shm")};
  };

  LeaveSave(true);
  SpoilTable("HashedString");
  linkSave();
  const auto found = targetFiles();
  // Without a log and an index the comparison below would prove little.
  ASSERT_TRUE(found[1] && found[2]);
  EXPECT_THAT([this] { Open(); },
              testing::ThrowsMessage<StartupError>(testing::HasSubstr("database disk image is malformed")));
  EXPECT_TRUE(targetFiles() == found) << "the refused save, its log or its index was changed";

  for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(target.string() + suffix);
  std::filesystem::remove(file);
  LeaveSave(false);
  linkSave();
  // The pipe lies beside the target, so the message must give the target's path and not the
  // link's.
  const std::filesystem::path pipe = target.string() + "-wal";
  mkfifo(pipe.c_str(), S_IRUSR | S_IWUSR);
  EXPECT_THAT([this] { Open(); },
              testing::ThrowsMessage<StartupError>(testing::HasSubstr(Concat(pipe.string(), " is a pipe"))));
}

TEST_F(SaveStoreTest, ASaveThatCannotBeReadOrWrittenIsRefusedWithSqlitesReasonAndLeftAsFound) {
  const struct {
    const char* what;
    std::function<void()> spoil;
    std::optional<WriteFault> fault;
    const char* reason;
    /// Where it differs when a killed game left its log.
    const char* reasonWithLog = nullptr;
  } cases[] = {
      {"a damaged page", [this] { SpoilTable("HashedString"); }, {}, "database disk image is malformed"},
      // Byte 18 of the header: a file that only a later version of SQLite may write.
      {"a later version's file",
       [this] { std::fstream(file, std::ios::binary | std::ios::in | std::ios::out).seekp(18).put('\x03'); },
       {},
       "attempt to write a readonly database"},
      // Without a log, its index must be made first, and SQLite calls an index it cannot make a disk error.
      {"a full disk", nullptr, WriteFault::NoSpace, "disk I/O error", "database or disk is full"},
      {"a file-size limit", nullptr, WriteFault::FileTooLarge, "disk I/O error"},
      {"another program's lock", nullptr, {}, "database is locked"},
  };
  for (const auto& [what, spoil, fault, usualReason, reasonWithLog] : cases) {
    // Each cause is tried on a closed save and on one with a log, since SQLite takes different
    // steps to open them.
    for (const bool killed : {false, true}) {
      SCOPED_TRACE(Concat(what, killed ? ", with a log" : ""));
      const std::string reason = killed && reasonWithLog ? reasonWithLog : usualReason;
      LeaveSave(killed);
      if (spoil) spoil();
      std::optional<SqliteFile> other;
      // The row for the lock is recognized by its message, as it has neither damage nor a write
      // fault.
      if (reason == std::string_view("database is locked")) {
        other.emplace(file);
        other->Run("BEGIN IMMEDIATE");
      }
      // Taken after the damage and the lock are in place, so that only changes made by Open count.
      const auto found = Files();
      if (killed) {
        ASSERT_TRUE(found[1]) << "the killed game left no log";
      }
      std::optional<FailingWrites> refused;
      // Starts only now, because preparing the save needs working writes.
      if (fault) refused.emplace(*fault);
      EXPECT_THAT([this] { Open(); }, testing::ThrowsMessage<StartupError>(testing::AllOf(
                                          testing::HasSubstr(file.string()), testing::HasSubstr(reason))));
      refused.reset();
      EXPECT_TRUE(Files() == found) << "the refused save, its log or its index was changed";
    }
  }
}

TEST_F(SaveStoreTest, AWriteThatFailsIsNoticedOnceInSqlitesWords) {
  Open();
  SqliteFile other(file);
  // Adds 1 and flushes under another connection's lock. The amount stays queued when the lock is
  // released.
  const auto failedWrite = [&] {
    other.Run("BEGIN IMMEDIATE");
    store->AppendLong("money", 1);
    store->Data().Flush();
    other.Run("COMMIT");
  };
  // Taken up again before anyone asked, the writing leaves nothing to tell.
  failedWrite();
  store->Data().Flush();
  EXPECT_EQ(store->Data().TakeFailureNotice(), std::nullopt);

  failedWrite();
  EXPECT_EQ(store->Data().TakeFailureNotice(),
            (WriteFailure{WriteFailure::Cause::HeldByAnother, "database is locked"}));
  EXPECT_EQ(store->Data().TakeFailureNotice(), std::nullopt);
  // No write has succeeded since the last notice, so this failure belongs to the same trouble and
  // is not told again.
  failedWrite();
  EXPECT_EQ(store->Data().TakeFailureNotice(), std::nullopt);

  store->Data().Flush();
  // All three failed appends arrive with the first flush that succeeds.
  EXPECT_EQ(StoredLongs(), "money=3");
}

/// A save of 20 rows, small enough that each table and index lies on one page. The first row was written again, so
/// that no row's id is its place in the table.
class DamagedIndexTest : public SaveStoreTest {
 protected:
  // All keys have five characters, so one can be turned into another by changing a byte in place.
  DamagedIndexTest() {
    Open();
    for (int row = 10; row < 30; ++row) store->SetLong(Concat("key", row), row);
    store->Data().Flush();
    // Writing the key again gives its row a new id at the end of the table.
    store->SetLong("key10", 10);
    store.reset();
  }

  /// Changes one byte of a key where the table or index of that name keeps it.
  void ChangeKey(const std::string& tree, const std::string& key, std::size_t at, char byte) {
    const std::size_t pageSize = std::stoul(SqliteFile(file).Run("PRAGMA page_size"));
    const std::size_t page =
        std::stoul(SqliteFile(file).Run(Concat("SELECT rootpage FROM sqlite_master WHERE name = '", tree, "'")));
    std::string bytes = ReadFile(file).value();
    const std::size_t start = (page - 1) * pageSize;
    // Searches only the page of the named tree, because the same key stands both in the table and
    // in its index.
    const std::size_t found = bytes.substr(start, pageSize).find(key);
    ASSERT_NE(found, std::string::npos);
    bytes[start + found + at] = byte;
    ASSERT_TRUE(WriteFileAtomically(file, bytes));
  }
};

TEST_F(DamagedIndexTest, AnIndexThatDisagreesWithItsTableIsRebuiltAndLogged) {
  // Turns key17 into key97 in the index alone, while the table stays right.
  ChangeKey("sqlite_autoindex_HashedLong_1", "key17", 3, '9');
  Log::SetLevel(Log::Level::Warning);
  testing::internal::CaptureStderr();
  Open();
  Log::SetLevel(Log::Level::Error);
  EXPECT_THAT(testing::internal::GetCapturedStderr(),
              testing::AllOf(testing::HasSubstr(file.string()), testing::HasSubstr("indexes")));
  EXPECT_EQ(SqliteFile(file).Run("PRAGMA integrity_check"), "ok");

  // Writing every key again would add a second key17 if the index still failed to find the first.
  for (int row = 10; row < 30; ++row) store->SetLong(Concat("key", row), -row);
  store->Data().Flush();
  store.reset();
  EXPECT_EQ(SqliteFile(file).Run("SELECT count(*) || ' ' || count(DISTINCT PrefName) FROM HashedLong"), "20 20");
  EXPECT_EQ(SqliteFile(file).Run("PRAGMA integrity_check"), "ok");
}

TEST_F(DamagedIndexTest, ATableTheGameCannotReadIsRefusedBeforeAnyIndexIsRebuilt) {
  // The table stays valid for SQLite, but the game's query for Hash now fails.
  SqliteFile(file).Run("ALTER TABLE HashedString RENAME COLUMN Hash TO Digest");
  ChangeKey("sqlite_autoindex_HashedLong_1", "key17", 3, '9');
  const std::string damaged = ReadFile(file).value();
  Log::SetLevel(Log::Level::Warning);
  testing::internal::CaptureStderr();
  EXPECT_THAT([this] { Open(); }, testing::ThrowsMessage<StartupError>(testing::HasSubstr("no such column: Hash")));
  Log::SetLevel(Log::Level::Error);
  // The damaged index would be worth rebuilding, but a refused file must not be touched first.
  EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::Not(testing::HasSubstr("rebuilt")));
  EXPECT_TRUE(ReadFile(file) == damaged) << "the refused file was changed";
}

TEST_F(DamagedIndexTest, ATableWhoseKeyIsDamagedIsNamedAndLeftAlone) {
  // key18 is then held twice; key97 disagrees with the index as a damaged index would, but the index is right.
  const std::string sound = ReadFile(file).value();
  for (const auto& [at, byte] : {std::pair{4, '8'}, std::pair{3, '9'}}) {
    SCOPED_TRACE(byte);
    // Starts each round from the sound file, so the two damages do not add up.
    ASSERT_TRUE(WriteFileAtomically(file, sound));
    ChangeKey("HashedLong", "key17", at, byte);
    const std::string damaged = ReadFile(file).value();
    // Rebuilding the index from this table would overwrite the only right copy of the key, so the
    // save is refused.
    EXPECT_THAT([this] { Open(); }, testing::ThrowsMessage<StartupError>(testing::HasSubstr(file.string())));
    EXPECT_TRUE(ReadFile(file) == damaged) << "the refused file was changed";
  }
}

}  // namespace
}  // namespace Korvane::Gushmore
