/*
 * Checks that dates and tick counts convert into each other without loss, and that extreme tick
 * counts are held to the calendar's first and last years.
 */
#include "engine/base/clock.h"

#include <gtest/gtest.h>

namespace Korvane::Gushmore {
namespace {

TEST(DateTime, ConvertsTicksBothWaysAndClampsNonsense) {
  EXPECT_EQ(DateTime{1970}.ToTicks(), kUnixEpochTicks);
  const DateTime leap{2024, 12, 31, 23, 59, 58};
  EXPECT_EQ(DateTime::FromTicks(leap.ToTicks()), leap);
  EXPECT_EQ(leap.DayOfYear(), 366);
  // 31 December 2024 was a Tuesday, so Sunday counts as day 0.
  EXPECT_EQ(leap.DayOfWeek(), 2);
  EXPECT_EQ(DateTime::FromTicks(INT64_MIN), DateTime{});
  EXPECT_EQ(DateTime::FromTicks(INT64_MAX).year, 9999);
}

}  // namespace
}  // namespace Korvane::Gushmore
