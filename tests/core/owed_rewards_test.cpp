/*
 * Checks that a reward is paid by its own action or by PayAll, whichever comes first, and not
 * again.
 */
#include <gtest/gtest.h>

#include "core/rewards/owed_rewards.h"
#include "engine/base/log.h"

namespace Korvane::Gushmore {
namespace {

TEST(OwedRewardsTest, EachIsPaidOnceWhicheverComesFirst) {
  std::string paid;
  const Action first = OwedRewards::Owe([&paid] { paid += "a"; });
  const Action broken = OwedRewards::Owe([] { throw std::runtime_error("broken"); });
  const Action second = OwedRewards::Owe([&paid] {
    paid += "b";
    // Paying all from inside a reward must not pay that reward a second time.
    OwedRewards::PayAll();
  });
  first();
  first();
  OwedRewards::PayAll();
  second();
  EXPECT_EQ(paid, "ab");
  // The throwing reward is logged as one error and does not keep "b" from being paid.
  EXPECT_EQ(Log::TakeErrors().size(), 1U);
}

}  // namespace
}  // namespace Korvane::Gushmore
