#include <gtest/gtest.h>

#include <limits>

#include "core/cloud/cloud_document.h"

namespace Korvane::Gushmore {
namespace {

TEST(CloudDocumentTest, KeepsItsFormat) {
  EXPECT_EQ(CloudDocument::Write({{SaveTable::HashedLong, "a", std::int64_t{12}, "h"}}, 77),
            R"({"Korvane.Gushmore.Library.Data.PrefLong":"[]",)"
            R"("Korvane.Gushmore.Library.Data.HashedLong":"[{\"PrefName\":\"a\",\"Value\":12,\"Hash\":\"h\"}]",)"
            R"("Korvane.Gushmore.Library.Data.HashedString":"[]","Korvane.Gushmore.Library.Data.HashedDouble":"[]",)"
            R"("SavingHelper_save_time":"77"})");
}

TEST(CloudDocumentTest, ReadsBackExactlyWhatWasWritten) {
  const SaveData data{{SaveTable::PrefLong, "p", std::int64_t{INT64_MIN}, ""},
                      {SaveTable::HashedLong, "l", std::int64_t{INT64_MAX}, "1"},
                      {SaveTable::HashedString, "s", "\"нефть\"\n", "2"},
                      {SaveTable::HashedDouble, "d", 0.1 + 0.2, "3"},
                      {SaveTable::HashedDouble, "i", -std::numeric_limits<double>::infinity(), "4"}};
  EXPECT_EQ(CloudDocument::Read(CloudDocument::Write(data, 0)), data);
}

TEST(CloudDocumentTest, OneBadTableMakesTheWholeDocumentUnreadable) {
  const auto withLongs = [](const std::string& member) {
    return CloudDocument::Read(
        R"({"korvane.gushmore.library.data.hashedstring":"[{\"PrefName\":\"s\",\"Value\":null}]",)"
        R"("Korvane.Gushmore.Library.Data.HashedLong":)" +
        member + "}");
  };
  EXPECT_EQ(withLongs(R"("[]")"), SaveData({{SaveTable::HashedString, "s", "", ""}}));
  for (const char* member : {"null", "[]", R"("null")", R"("{}")", R"("[")", R"("[null]")", R"("[{\"Value\":1}]")",
                             R"("[{\"PrefName\":\"l\",\"Value\":1e300}]")"}) {
    EXPECT_TRUE(withLongs(member).empty()) << member;
  }
  EXPECT_TRUE(withLongs(std::string(100'000, '[') + std::string(100'000, ']') + R"(,"next":"")").empty());
  for (const char* text : {"", "{}", "[1]", "7", "rubbish"}) EXPECT_TRUE(CloudDocument::Read(text).empty()) << text;
}

}  // namespace
}  // namespace Korvane::Gushmore
