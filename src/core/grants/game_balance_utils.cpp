/*
 * Prices a diamond at 1000 times the passive extraction, kept within limits before rounding: 50
 * gives 50,000, while 0 gives 1000 and 5000 gives 1,000,000.
 */
#include "core/grants/game_balance_utils.h"

#include <algorithm>

#include "core/text/text_utils.h"
#include "extraction/passive/passive_extraction_utils.h"

namespace Korvane::Gushmore {
namespace {

constexpr double kPricePerPassiveOil = 1000;
constexpr double kLowestPrice = 1000;
constexpr double kHighestPrice = 1'000'000;

}  // namespace

double GameBalanceUtils::GetDiamondPrice() {
  const double price = static_cast<double>(PassiveExtractionUtils::GetPassiveExtraction()) * kPricePerPassiveOil;
  return TextUtils::Round(std::clamp(price, kLowestPrice, kHighestPrice));
}

}  // namespace Korvane::Gushmore
