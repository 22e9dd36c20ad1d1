#include <gmock/gmock.h>
#include <sys/resource.h>

#include <csignal>
#include <fstream>
#include <limits>
#include <thread>

#include "core/save/abstract_data_helper.h"
#include "core/save/sqlite_data_container.h"
#include "engine/base/errors.h"
#include "engine/base/format.h"
#include "engine/base/log.h"
#include "platform/files/files.h"
#include "support/sqlite_file.h"
#include "support/temp_folder.h"

namespace Korvane::Gushmore {
namespace {

using namespace std::chrono_literals;

class SaveStoreTest : public testing::Test {
 protected:
  void Open(std::chrono::milliseconds writeInterval = 1h) {
    store.reset();
    store.emplace(std::make_unique<SqliteDataContainer>(file, writeInterval));
  }

  std::string StoredLongs() const {
    return SqliteFile(file).Run("SELECT PrefName || '=' || Value FROM HashedLong ORDER BY 1");
  }

  TempFolder folder;
  std::filesystem::path file = folder / "save.db";
  std::optional<AbstractDataHelper> store;
};

TEST_F(SaveStoreTest, EveryKindSurvivesARestart) {
  const std::string hostile = "x'); DROP TABLE HashedLong; --\"";
  Open();
  store->SetLong(hostile, INT64_MIN);
  store->SetDouble(hostile, 0.1 + 0.2);
  store->SetString(hostile, std::string("не\0фть", 11));
  store->SetString("ab", "c");
  store->AppendPrefLong("plain", 4);
  store->SetLong("gone", 1);
  store->Delete(*store->Get(SaveTable::HashedLong, "gone"));
  const SaveData written = store->GetData();
  ASSERT_EQ(written.size(), 5U);

  Open();
  EXPECT_EQ(store->GetData(), written);
  EXPECT_EQ(store->Get(SaveTable::HashedString, "ab")->hash, "900150983cd24fb0d6963f7d28e17f72");
}

TEST_F(SaveStoreTest, AppendsWrapOrClampAndOnlyLongsCountAsKeys) {
  Open();
  store->SetLong("long", INT64_MAX);
  EXPECT_EQ(store->AppendLong("long", 1), INT64_MIN);
  EXPECT_EQ(store->AppendLong("bounded", -5, 0), 0);
  EXPECT_EQ(store->AppendDouble("double", std::numeric_limits<double>::infinity()), std::numeric_limits<double>::max());
  EXPECT_EQ(store->GetLong("absent"), 0);
  store->SetDouble("spoiled", std::numeric_limits<double>::quiet_NaN());
  EXPECT_EQ(store->AppendDouble("spoiled", 2), 2);

  EXPECT_TRUE(store->HasKey("bounded"));
  EXPECT_FALSE(store->HasKey("double"));
  EXPECT_FALSE(store->HasKey("absent"));
}

TEST_F(SaveStoreTest, TheWriterStoresOnlyWholeFrames) {
  Open(1ms);
  store->SetLong("money", 10);
  store->Data().EndFrame();
  store->SetLong("money", 0);
  for (int wait = 0; wait < 1000 && StoredLongs().empty(); ++wait) std::this_thread::sleep_for(10ms);
  std::this_thread::sleep_for(20ms);
  EXPECT_EQ(StoredLongs(), "money=10");

  store->SetLong("pump", 1);
  store->Data().Flush();
  EXPECT_EQ(StoredLongs(), "money=0 pump=1");
}

TEST_F(SaveStoreTest, ABatchThatFindsTheFileLockedIsKeptInOrder) {
  Open();
  SqliteFile other(file);
  other.Run("BEGIN IMMEDIATE");
  store->SetLong("a", 1);
  store->SetLong("a", 2);
  store->SetLong("b", 1);
  store->Data().Flush();
  other.Run("COMMIT");
  ASSERT_EQ(StoredLongs(), "");

  store->SetLong("b", 3);
  store->Data().Flush();
  EXPECT_EQ(StoredLongs(), "a=2 b=3");
}

TEST_F(SaveStoreTest, AFullDiskLosesNothingOnceItClears) {
  Open();
  store->SetLong("before", 1);
  store->Data().Flush();

  rlimit usual{};
  getrlimit(RLIMIT_FSIZE, &usual);
  const rlimit full{0, usual.rlim_max};
  const auto handler = std::signal(SIGXFSZ, SIG_IGN);
  setrlimit(RLIMIT_FSIZE, &full);
  for (int frame = 0; frame < 5; ++frame) {
    store->AppendLong("during", 1);
    store->Data().Flush();
  }
  setrlimit(RLIMIT_FSIZE, &usual);
  std::signal(SIGXFSZ, handler);
  ASSERT_EQ(StoredLongs(), "before=1");

  store->Data().Flush();
  EXPECT_EQ(StoredLongs(), "before=1 during=5");
}

TEST_F(SaveStoreTest, TheWriterKeepsUpWithFlushesClearsAndALock) {
  Open(1ms);
  SqliteFile other(file);
  for (int frame = 1; frame <= 300; ++frame) {
    if (frame == 40) store->Clear();
    if (frame % 100 == 60) other.Run("BEGIN IMMEDIATE");
    if (frame % 100 == 80) other.Run("COMMIT");
    store->AppendLong("frames", 1);
    store->Data().EndFrame();
    if (frame % 50 == 0) store->Data().Flush();
    if (frame % 7 == 0) store->Data().WriteSoon();
    std::this_thread::sleep_for(100us);
  }
  EXPECT_EQ(StoredLongs(), "frames=261");
}

TEST_F(SaveStoreTest, ARejectedRowDoesNotTakeItsBatchWithIt) {
  SqliteFile(file).Run("CREATE TABLE HashedLong (PrefName PRIMARY KEY CHECK (PrefName != 'b'), Value, Hash)");
  Open();
  for (const char* key : {"a", "b", "c"}) store->SetLong(key, 1);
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
  const SaveData data{{SaveTable::HashedDouble, "new", 2.5, "kept as it is"}};
  store->ApplyData(data);
  EXPECT_EQ(store->GetData(), data);
  Open();
  EXPECT_EQ(store->GetData(), data);
}

TEST_F(SaveStoreTest, ADamagedFileIsNamedAndLeftAlone) {
  Open();
  for (int row = 0; row < 500; ++row) store->SetLong(Concat("key", row), row);
  store.reset();
  const std::string whole = ReadFile(file).value();

  for (const std::string& damaged : {std::string(300, 'x'), whole.substr(0, whole.size() / 2),
                                     whole.substr(0, 8192) + std::string(whole.size() - 8192, 'x')}) {
    std::ofstream(file, std::ios::binary) << damaged;
    EXPECT_THAT([this] { Open(); }, testing::ThrowsMessage<StartupError>(testing::HasSubstr(file.string())));
    EXPECT_EQ(ReadFile(file), damaged);
  }
}

/// A save of 20 rows, small enough that each table and index lies on one page. The first row was written again, so
/// that no row's id is its place in the table.
class DamagedIndexTest : public SaveStoreTest {
 protected:
  DamagedIndexTest() {
    Open();
    for (int row = 10; row < 30; ++row) store->SetLong(Concat("key", row), row);
    store->Data().Flush();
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
    const std::size_t found = bytes.substr(start, pageSize).find(key);
    ASSERT_NE(found, std::string::npos);
    bytes[start + found + at] = byte;
    ASSERT_TRUE(WriteFileAtomically(file, bytes));
  }
};

TEST_F(DamagedIndexTest, AnIndexThatDisagreesWithItsTableIsRebuiltAndLogged) {
  ChangeKey("sqlite_autoindex_HashedLong_1", "key17", 3, '9');
  Log::SetLevel(Log::Level::Warning);
  testing::internal::CaptureStderr();
  Open();
  Log::SetLevel(Log::Level::Error);
  EXPECT_THAT(testing::internal::GetCapturedStderr(),
              testing::AllOf(testing::HasSubstr(file.string()), testing::HasSubstr("indexes")));
  EXPECT_EQ(SqliteFile(file).Run("PRAGMA integrity_check"), "ok");

  for (int row = 10; row < 30; ++row) store->SetLong(Concat("key", row), -row);
  store->Data().Flush();
  store.reset();
  EXPECT_EQ(SqliteFile(file).Run("SELECT count(*) || ' ' || count(DISTINCT PrefName) FROM HashedLong"), "20 20");
  EXPECT_EQ(SqliteFile(file).Run("PRAGMA integrity_check"), "ok");
}

TEST_F(DamagedIndexTest, ATableWhoseKeyIsDamagedIsNamedAndLeftAlone) {
  // key18 is then held twice; key97 disagrees with the index as a damaged index would, but the index is right.
  const std::string sound = ReadFile(file).value();
  for (const auto& [at, byte] : {std::pair{4, '8'}, std::pair{3, '9'}}) {
    SCOPED_TRACE(byte);
    ASSERT_TRUE(WriteFileAtomically(file, sound));
    ChangeKey("HashedLong", "key17", at, byte);
    const std::string damaged = ReadFile(file).value();
    EXPECT_THAT([this] { Open(); }, testing::ThrowsMessage<StartupError>(testing::HasSubstr(file.string())));
    EXPECT_TRUE(ReadFile(file) == damaged) << "the refused file was changed";
  }
}

}  // namespace
}  // namespace Korvane::Gushmore
