/*
 * Finds the multiplier for a finished spin by counting symbols against a table ordered from the
 * highest payout to the lowest.
 */
#include "casino/slots/slots_utils.h"

#include <algorithm>

namespace Korvane::Gushmore {

namespace {

using enum SlotsPrizeType;

struct Payout {
  SlotsPrizeType symbol;
  int count;
  int multiplier;
};

// The first row that matches pays.
// clang-format off
constexpr Payout kPayouts[] = {
    {Diamond,       3, 1000},
    {Music,         3,   35},
    {Money,         3,   25},
    {Token,         3,   20},
    {OilThreeWords, 3,   15},
    {Diamond,       2,   10},
    {OilOneWord,    3,    5},
    {Oil,           3,    3},
    {Oil,           2,    2},
    {Oil,           1,    1},
};
// clang-format on

}  // namespace

int SlotsUtils::GetMultiplier(const Results& results) {
  for (const Payout& payout : kPayouts) {
    // Counts must match exactly, so three Oil skip the rows for two and one. Two Diamond and one
    // Oil fit two rows and pay 10, because that row comes first.
    if (std::ranges::count(results, payout.symbol) == payout.count) return payout.multiplier;
  }
  return 0;
}

}  // namespace Korvane::Gushmore
