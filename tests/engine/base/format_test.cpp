/*
 * Holds the text helpers to exact output: numbers printed by pattern, fields filled into a format
 * string, values escaped for the log, and enum names mapped to values and back.
 */
#include "engine/base/format.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/base/log.h"
#include "support/logged.h"

namespace Korvane::Gushmore {
namespace {

GUSHMORE_ENUM(Fruit, NONE = -1, APPLE, PEAR = 10, PLUM)

TEST(Format, PrintsNumbersByPattern) {
  // The double 2.675 lies just below its decimal value, so "2.68" demands rounding of the decimal
  // digits and not of the exact binary value. With three sections the value is rounded before its
  // section is chosen: -0.001 becomes zero and prints "(0)". An empty pattern keeps 15 significant
  // digits, which hides the error in 0.1 + 0.2, and turns to an exponent at 1e15.
  const struct {
    FormatArg value;
    const char* pattern;
    const char* text;
  } cases[] = {
      {5, "00", "05"},
      {123, "00", "123"},
      {-5, "00", "-05"},
      {2, "0.0#", "2.0"},
      {2.675, "0.0#", "2.68"},
      {9.999, "0.0#", "10.0"},
      {0.004, "0.##", "0"},
      {0.5, "+#.##;-#.##;(0)", "+.5"},
      {-1.256, "+#.##;-#.##;(0)", "-1.26"},
      {-0.001, "+#.##;-#.##;(0)", "(0)"},
      {1234567.5, "N0", "1,234,568"},
      {0.05F, "F1", "0.1"},
      {7, "D3", "007"},
      {0.1 + 0.2, "", "0.3"},
      {0.1F, "", "0.1"},
      {0.0, "", "0"},
      {0.0001, "", "0.0001"},
      {-0.000015, "", "-1.5E-05"},
      {999999999999999.0, "", "999999999999999"},
      {1e15, "", "1E+15"},
      {INT64_MIN, "0", "-9223372036854775808"},
  };
  for (const auto& [value, pattern, text] : cases) EXPECT_EQ(ToText(value, pattern), text) << pattern;
}

TEST(Format, FillsFieldsAndRefusesAMismatch) {
  // Doubled braces stand for literal ones, so {{{2}}} is field 2 within braces.
  EXPECT_EQ(Format("{1:00}:{0:00} {{{2}}}", 7, 5, "x"), "05:07 {x}");
  EXPECT_EQ(Format("{} {}", true, Fruit::PLUM), "True PLUM");
  for (const char* format : {"{1}", "{0", "}", "{x}"}) EXPECT_THROW(Format(format, 1), std::invalid_argument);
}

TEST(Log, QuotesAValueOnOneLineAndCutsItBetweenLetters) {
  // Text is cut after 80 bytes. The letter ж takes two bytes in UTF-8, so after 79 x's it would be
  // split and is dropped whole. Exactly 80 bytes stay uncut, without dots.
  const struct {
    std::string value;
    std::string quoted;
  } cases[] = {
      {"plain", R"("plain")"},
      {"a.png\r\nFORGED LINE", R"("a.png\r\nFORGED LINE")"},
      {std::string("tab\tbell\x07nul") + '\0' + "del\x7F", R"("tab\tbell\x07nul\x00del\x7F")"},
      {R"(say "hi" \ there)", R"("say \"hi\" \\ there")"},
      {std::string(90, 'x'), "\"" + std::string(80, 'x') + "...\""},
      {std::string(79, 'x') + "ж" + "tail", "\"" + std::string(79, 'x') + "...\""},
      {std::string(80, 'x'), "\"" + std::string(80, 'x') + "\""},
  };
  for (const auto& [value, quoted] : cases) EXPECT_EQ(Log::Quoted(value), quoted) << value;
}

TEST(Log, KeepsEachMessageOnOneLine) {
  const std::string log = WarningsDuring([] { Log::Warning("from {}", "a file\r\nFORGED LINE\x1B[2J"); });
  EXPECT_THAT(log, testing::HasSubstr(R"(from a file\r\nFORGED LINE\x1B[2J)"));
  // The single newline is the one that ends the log line; those in the argument came out as
  // escapes.
  EXPECT_EQ(std::ranges::count(log, '\n'), 1) << log;
}

TEST(Enum, NamesFollowTheDeclaration) {
  EXPECT_EQ(Concat(Fruit::NONE, Fruit::APPLE, static_cast<Fruit>(5)), "NONEAPPLE5");
  EXPECT_EQ(ParseEnum<Fruit>("PLUM"), Fruit::PLUM);
  EXPECT_EQ(ParseEnum<Fruit>("plum"), std::nullopt);
  // Cut down to 32 bits this number would be 10, which is PEAR, so the range must be checked
  // before narrowing.
  EXPECT_EQ(EnumFromNumber<Fruit>((1LL << 32) + 10), std::nullopt);
}

}  // namespace
}  // namespace Korvane::Gushmore
