/*
 * Turns counts of location upgrades into oil per second. The overloads differ only in whose counts
 * they fetch, the whole game's or one location's, and share one calculation, so a location's
 * figure carries the same factors as the total. Sums and products saturate, so a huge income stops
 * at the limit and does not wrap to a negative one.
 */
#include "extraction/passive/passive_extraction_utils.h"

#include "core/premium/prem_purchase_utils.h"
#include "core/reset/progress_reset_utils.h"
#include "engine/base/numbers.h"
#include "extraction/upgrades/location_upgrade_utils.h"

namespace Korvane::Gushmore {
namespace {

constexpr int kVipFactor = 2;

}  // namespace

// With 3 upgrades of bonus 10 and 2 of bonus 5 the sum is 30 + 10 = 40; VIP makes it 80, and a
// reset multiplier of 3 makes it 240. Without upgrades the result is 0.
std::int64_t PassiveExtractionUtils::GetPassiveExtraction(const LocationUpgradeCounts& locationUpgrades) {
  std::int64_t sum = 0;
  for (const auto& [type, count] : locationUpgrades)
    sum = SaturatingAdd(sum, GetPassiveExtractionForUpgrade(type, count));
  if (PremPurchaseUtils::IsPurchased(PremPurchaseType::VIP)) sum = SaturatingMultiply(sum, kVipFactor);
  return SaturatingMultiply(sum, ProgressResetUtils::GetCurrentMultiplier());
}

std::int64_t PassiveExtractionUtils::GetPassiveExtraction() {
  return GetPassiveExtraction(LocationUpgradeUtils::GetPassivePurchasesCount());
}

std::int64_t PassiveExtractionUtils::GetPassiveLocationExtraction(LocationType locationType) {
  return GetPassiveExtraction(LocationUpgradeUtils::GetPassivePurchasesCount(locationType));
}

std::int64_t PassiveExtractionUtils::GetPassiveExtractionForUpgrade(LocationUpgradeType type, std::int64_t count) {
  return SaturatingMultiply(count, LocationUpgradesContainer::Get(type).passiveExtractionBonus);
}

}  // namespace Korvane::Gushmore
