/*
 * Pins the text form of a cloud save. Write turns rows and a save time into one JSON object whose
 * tables are themselves JSON arrays packed into strings, and Read turns it back. Refusal is all or
 * nothing: a document with one bad or absent part yields an empty SaveData, and a logged warning
 * tells what is absent or where parsing stopped.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <limits>

#include "core/cloud/cloud_document.h"
#include "engine/base/strings.h"
#include "support/logged.h"

namespace Korvane::Gushmore {
namespace {

// A table without rows is still written, as "[]", and has to be, since Read refuses a document
// that lacks one.
TEST(CloudDocumentTest, KeepsItsFormat) {
  EXPECT_EQ(CloudDocument::Write({{SaveTable::HashedLong, "a", std::int64_t{12}, "h"}}, 77),
            R"({"Korvane.Gushmore.Library.Data.PrefLong":"[]",)"
            R"("Korvane.Gushmore.Library.Data.HashedLong":"[{\"PrefName\":\"a\",\"Value\":12,\"Hash\":\"h\"}]",)"
            R"("Korvane.Gushmore.Library.Data.HashedString":"[]","Korvane.Gushmore.Library.Data.HashedDouble":"[]",)"
            R"("SavingHelper_save_time":"77"})");
}

TEST(CloudDocumentTest, ReadsBackExactlyWhatWasWritten) {
  // The ends of the 64-bit range would lose digits on a way through double, 0.1 + 0.2 needs 17
  // significant digits, and JSON has no number for infinity. The text row has quotes and a newline
  // that must survive two layers of escaping.
  const SaveData data{{SaveTable::PrefLong, "p", std::int64_t{INT64_MIN}, ""},
                      {SaveTable::HashedLong, "l", std::int64_t{INT64_MAX}, "1"},
                      {SaveTable::HashedString, "s", "\"нефть\"\n", "2"},
                      {SaveTable::HashedDouble, "d", 0.1 + 0.2, "3"},
                      {SaveTable::HashedDouble, "i", -std::numeric_limits<double>::infinity(), "4"}};
  EXPECT_EQ(CloudDocument::Read(CloudDocument::Write(data, 0)), data);
}

TEST(CloudDocumentTest, OneBadTableMakesTheWholeDocumentUnreadable) {
  // HashedLong comes last so that raw JSON can be spliced in, even with further members behind it.
  // The sound "[]" shows that the rest loads, with a null value and an absent hash read as empty,
  // so an empty result below is due to the spliced member.
  const auto withLongs = [](const std::string& member) {
    return CloudDocument::Read(
        R"({"korvane.gushmore.library.data.hashedstring":"[{\"PrefName\":\"s\",\"Value\":null}]",)"
        R"("Korvane.Gushmore.Library.Data.PrefLong":"[]","Korvane.Gushmore.Library.Data.HashedDouble":"[]",)"
        R"("SavingHelper_save_time":"0","Korvane.Gushmore.Library.Data.HashedLong":)" +
        member + "}");
  };
  EXPECT_EQ(withLongs(R"("[]")"), SaveData({{SaveTable::HashedString, "s", "", ""}}));
  for (const char* member : {"null", "[]", R"("null")", R"("{}")", R"("[")", R"("[null]")", R"("[{\"Value\":1}]")",
                             R"("[{\"PrefName\":\"l\",\"Value\":1e300}]")"}) {
    EXPECT_TRUE(withLongs(member).empty()) << member;
  }
  // The brackets balance, so only their depth and the missing string quotes are wrong; Read must
  // return empty here rather than exhaust the stack.
  EXPECT_TRUE(withLongs(std::string(100'000, '[') + std::string(100'000, ']') + R"(,"next":"")").empty());
  for (const char* text : {"", "{}", "[1]", "7", "rubbish"}) EXPECT_TRUE(CloudDocument::Read(text).empty()) << text;
}

TEST(CloudDocumentTest, ADocumentWithoutATableOrItsTimeIsRefusedAndTheLogNamesWhatIsMissing) {
  const std::string sound = CloudDocument::Write({{SaveTable::HashedLong, "CounterManager.MONEY", 3'000'000, "h"}}, 5);
  const std::string renamed = ReplaceAll(sound, "Korvane.Gushmore.Library.Data.", "Korvane.Gushmore.Save.");
  // Byte positions count from 1. The opening {"a": " takes 7 bytes and the x's 100,000, so the
  // unclosed string is reported at 100,008; a table's position counts within its unpacked text,
  // where [{x fails at byte 3.
  const struct {
    std::string document;
    const char* named;
  } cases[] = {
      {R"({"Korvane.Gushmore.Library.Data.PrefLong": "[{\"PrefName\":\"x\",\"Value\":1}]"})",
       "Korvane.Gushmore.Library.Data.HashedLong, Korvane.Gushmore.Library.Data.HashedString, "
       "Korvane.Gushmore.Library.Data.HashedDouble, SavingHelper_save_time"},
      {ReplaceAll(sound, "Library.Data.HashedLong", "Library.Data.Other"),
       "lacks Korvane.Gushmore.Library.Data.HashedLong"},
      {ReplaceAll(sound, R"(,"SavingHelper_save_time":"5")", ""), "lacks SavingHelper_save_time"},
      {renamed, "lacks Korvane.Gushmore.Library.Data.PrefLong, Korvane.Gushmore.Library.Data.HashedLong"},
      {R"({"a": ")" + std::string(100'000, 'x'), "cannot be read: it is not valid JSON (at byte 100008)\n"},
      {ReplaceAll(sound, R"([{\")", "[{x"), "cannot be read: its table HashedLong is not valid JSON (at byte 3)\n"},
  };
  for (const auto& [document, named] : cases) {
    EXPECT_THAT(WarningsDuring([&] { EXPECT_TRUE(CloudDocument::Read(document).empty()) << document; }),
                testing::HasSubstr(named))
        << document;
  }
  const std::string otherCase = ReplaceAll(ReplaceAll(sound, "Korvane.Gushmore.Library", "KORVANE.gushmore.library"),
                                           "SavingHelper_save_time", "savinghelper_SAVE_time");
  EXPECT_EQ(CloudDocument::Read(otherCase), CloudDocument::Read(sound));
  // Without this check the comparison above would also hold if both documents were refused.
  EXPECT_EQ(CloudDocument::Read(sound).size(), 1U);
}

}  // namespace
}  // namespace Korvane::Gushmore
