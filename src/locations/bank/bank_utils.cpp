#include "locations/bank/bank_utils.h"

#include "core/boot/context.h"
#include "core/premium/prem_purchase_utils.h"
#include "core/save/abstract_data_helper.h"
#include "engine/base/random.h"

namespace Korvane::Gushmore {

namespace {

constexpr const char* kBribedKey = "BankUtils.BRIBED";

/// The lowest of the five rates that a draw from 0 to 99 selects.
int BandOf(int draw) {
  if (draw <= 50) return 36;
  if (draw <= 60) return 41;
  if (draw <= 70) return 46;
  return draw <= 85 ? 51 : 56;
}

}  // namespace

bool BankUtils::IsBribed() { return Context::DataHelper().GetLong(kBribedKey) == 1; }

void BankUtils::SetBribed(bool bribed) { Context::DataHelper().SetLong(kBribedKey, bribed ? 1 : 0); }

int BankUtils::RollRate() {
  const int draw = Random::Range(0, 100);
  if (PremPurchaseUtils::IsPurchased(PremPurchaseType::PRO_KIT)) return RollGoodRate();
  return BandOf(draw) + Random::Range(0, 5);
}

int BankUtils::RollGoodRate() { return Random::Range(kLowestGoodRate, 60); }

}  // namespace Korvane::Gushmore
