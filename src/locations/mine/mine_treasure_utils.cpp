/*
 * Draws how much a dug treasure holds and later pays that amount out. MineTresure calls DrawValue
 * once at set-up and hands the same value to Pay when it is collected, so what is shown and what
 * is paid come from one draw.
 */
#include "locations/mine/mine_treasure_utils.h"

#include <cstdint>

#include "core/boot/context.h"
#include "core/grants/prize_utils.h"
#include "core/wallet/counter_manager.h"
#include "engine/base/numbers.h"
#include "engine/base/random.h"
#include "extraction/containers/container_utils.h"

namespace Korvane::Gushmore {

float MineTreasureUtils::DrawValue(GroundType type) {
  if (type == GroundType::OIL) {
    // Oil scales with the home container: a volume of 1000 gives between 500 and 1000.
    const auto volume = static_cast<float>(ContainerUtils::GetContainerVolume(ContainerType::HOME));
    return Random::Range(volume / 2, volume);
  }
  const bool comesInPairs = type == GroundType::SILVER_TOKEN || type == GroundType::DIAMOND_RUBY;
  return comesInPairs ? static_cast<float>(Random::Range(1, 3)) : 1;
}

void MineTreasureUtils::Pay(GroundType type, float value) {
  // Prizes need a whole count, while oil is paid with its fraction.
  const std::int64_t count = Saturate(value);
  // clang-format off
  switch (type) {
    case GroundType::OIL: Context::Wallet().AppendCounterValue(CounterType::OIL, value); break;
    case GroundType::SILVER_TOKEN: PrizeUtils::ApplyPrize(PrizeType::SilverTokens, count); break;
    case GroundType::DIAMOND_RUBY: PrizeUtils::ApplyPrize(PrizeType::Ruby, count, "mine"); break;
    case GroundType::MICROCIRCUIT: PrizeUtils::ApplyPrize(PrizeType::Microcircuit, count, "mine"); break;
    case GroundType::BRONZE_CASE: PrizeUtils::ApplyPrize(PrizeType::CaseBronze, count); break;
    case GroundType::SILVER_CASE: PrizeUtils::ApplyPrize(PrizeType::CaseSilver, count); break;
    case GroundType::GOLD_CASE: PrizeUtils::ApplyPrize(PrizeType::CaseGold, count); break;
    // Bombs and plain ground pay nothing.
    default: break;
  }
  // clang-format on
}

}  // namespace Korvane::Gushmore
