/*
 * Checks the helpers that shorten, round, pack and draw numbers, mostly against tables of exact
 * results. The last test relies on the shared random generator and seeds it before each of its two
 * runs.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "core/math/collection_utils.h"
#include "core/math/color_utils.h"
#include "core/math/math_a.h"
#include "core/math/obusfacted_long.h"
#include "core/text/text_utils.h"
#include "engine/base/random.h"

namespace Korvane::Gushmore {
namespace {

TEST(TextUtilsTest, ShortTextsCutTheirDigits) {
  // Digits are cut, not rounded, and a zero decimal is dropped: 1999 gives 1.9K and 1050 gives 1K.
  // Infinity reads as the largest double and NaN as 0.
  const std::pair<double, const char*> cases[] = {
      {12.5, "12.5"},    {999, "999"},        {-1500, "-1500"},      {1000, "1K"},    {1050, "1K"},
      {1999, "1.9K"},    {12'345, "12K"},     {654'321, "654K"},     {2.5e9, "2.5B"}, {999'999'999, "0.9B"},
      {4.25e30, "4.2N"}, {1.25e34, "1.2e34"}, {INFINITY, "1.7e308"}, {NAN, "0"},
  };
  for (const auto& [number, text] : cases) EXPECT_EQ(TextUtils::FormatShort(number), text) << number;
  // Rounded to a float, a number this close to a billion already is one.
  const std::pair<double, const char*> nearABillion[] = {
      {999'998'800, "999M"}, {999'998'850, "999M"}, {999'998'890, "0.9B"}};
  for (const auto& [number, text] : nearABillion) EXPECT_EQ(TextUtils::FormatShort(number), text) << number;
  EXPECT_EQ(TextUtils::FormatLong(1'234'567.9), "1234567");
}

TEST(TextUtilsTest, PricesKeepTwoDigitsWithHalvesToEven) {
  // 105 is 10.5 tens and goes to the even 10, while 115 is 11.5 and goes to 12.
  const std::pair<double, double> cases[] = {{99.7, 99.7}, {105, 100}, {115, 120}, {125, 120}, {1'234'567, 1'200'000}};
  for (const auto& [number, price] : cases) EXPECT_EQ(TextUtils::Round(number), price);
}

TEST(MathATest, RoundingIgnoresBinaryNoise) {
  // In doubles this product is slightly above 3, so a plain ceiling would give 4.
  EXPECT_EQ(MathA::Ceil(0.1 * 3 * 10), 3);
  EXPECT_EQ(MathA::Ceil(3.001), 4);
  EXPECT_EQ(MathA::Floor(std::nextafter(7.0F, 0.0F)), 7);
  // Out of range for 64 bits, so the result is clamped.
  EXPECT_EQ(MathA::Ceil(1e300), INT64_MAX);
}

TEST(MathATest, DrawsStayInTheirRange) {
  for (int draw = 0; draw < 100; ++draw) {
    const std::int64_t number = MathA::Random(3, 10);
    EXPECT_TRUE(number >= 3 && number < 10) << number;
    EXPECT_NE(CollectionUtils::Random(std::vector{1, 2, 3}, 1, -1), 1);
  }
}

TEST(MathATest, PackedAndSplitValuesReadBack) {
  // The bytes are red, green, blue and alpha from the top, so the last one, 0x80, gives 128 / 255.
  EXPECT_EQ(ColorUtils::CreateColor(0xFF000080), (Color{1, 0, 0, 128.0F / 255}));
  for (const std::int64_t value : {INT64_MIN, std::int64_t{-1}, std::int64_t{0}, std::int64_t{1}, INT64_MAX})
    EXPECT_EQ(ObusfactedLong(value).Value(), value);
}

TEST(MathATest, SplittingAValueDrawsItsPartFromTheGamesChance) {
  constexpr int kEnd = 1 << 30;
  for (const auto& [value, bound] : {std::pair<std::int64_t, std::int64_t>{1000, 900}, {-1000, -900}, {1, 1}, {0, 0}}) {
    Random::Seed(7);
    // Makes the one draw that the constructor is expected to make. For -1000 the range is -900 to
    // 0, since the lower end must come first.
    MathA::Random(std::min<std::int64_t>(0, bound), std::max<std::int64_t>(0, bound));
    const int expected = Random::Range(0, kEnd);
    Random::Seed(7);
    EXPECT_EQ(ObusfactedLong(value).Value(), value);
    // The next number matches only if the constructor moved the generator on by just that draw.
    EXPECT_EQ(Random::Range(0, kEnd), expected) << value;
  }
}

}  // namespace
}  // namespace Korvane::Gushmore
