/*
 * Works out what the dunes' machine and mini pumps yield, and credits golden oil together with
 * battle pass progress. GetOfflineExtraction leaves the x2 bonus out and CreditOffline puts it in,
 * so an absence is doubled once; a caller of Credit has to pass an amount that is already final.
 */
#include "events/sand_dunes/golden_oil_utils.h"

#include <cmath>

#include "engine/base/log.h"
#include "engine/base/numbers.h"
#include "events/battle_pass/battle_pass_utils.h"
#include "events/event_machine/sand_dunes_utils.h"
#include "events/event_machine/swipe_charger_config.h"
#include "events/holidays/holiday_utils.h"
#include "extraction/fountains/oil_fountain_utils.h"

namespace Korvane::Gushmore {
namespace {

constexpr HolidayType kEvent = HolidayType::BIG_OIL_EVENT;
constexpr LocationType kDunes = LocationType::EVENT_SAND_DUNES;
// Equal to two drops a second, the rate that SandDunesActualExtraction displays, so the two
// constants have to change together.
constexpr std::int64_t kDropsPerHour = 7200;

double ShareOfADrop(const Fountain& fountain) {
  return fountain.extractMod * static_cast<float>(SandDunesUtils::GetExtraction());
}

}  // namespace

int GoldenOilUtils::GetBonusFactor() { return HolidayUtils::GetBigOilEventBonusActive() ? 2 : 1; }

void GoldenOilUtils::Credit(std::int64_t amount) {
  HolidayUtils::AppendHolidayValueCount(kEvent, amount);
  BattlePassUtils::AppendBattlePassProgressValue(kEvent, amount);
}

void GoldenOilUtils::CreditOffline(std::int64_t amount) {
  // During the bonus an amount of 100 adds 200 golden oil but 100 progress.
  HolidayUtils::AppendHolidayValueCount(kEvent, SaturatingMultiply(amount, GetBonusFactor()));
  BattlePassUtils::AppendBattlePassProgressValue(kEvent, amount);
}

std::int64_t GoldenOilUtils::GetMiniPumpExtraction(const Fountain& fountain) {
  // The doubling comes before the rounding: a pump worth 2.3 pays 5 with the bonus, from 4.6, and
  // not twice 2.
  return Saturate(
      std::round(ShareOfADrop(fountain) * OilFountainUtils::GetDronUpgradeMultiplicator() * GetBonusFactor()));
}

std::int64_t GoldenOilUtils::GetPlainMiniPumpExtraction(const Fountain& fountain) {
  return Saturate(OilFountainUtils::GetDronMultiplicatorOrOne() * ShareOfADrop(fountain));
}

std::int64_t GoldenOilUtils::GetMachineSkipExtraction() {
  return SandDunesUtils::GetExtraction() * kDropsPerHour * kSkippedHours;
}

// Just the machine's part depends on the seconds. If it gives 500 and two running pumps are worth
// 3 and 4, the result is 507.
std::int64_t GoldenOilUtils::GetOfflineExtraction(std::int64_t seconds) {
  std::int64_t amount =
      SaturatingMultiply(SandDunesUtils::GetExtraction(), SwipeChargerConfig::Instance().GetUnwatchedDrops(seconds));
  for (int slot = 0; slot < kSlotCount; ++slot) {
    if (!OilFountainUtils::IsMiniPumpWorking(kDunes, slot)) continue;
    const Fountain* fountain =
        OilFountainSettings::Instance().GetFountain(OilFountainUtils::GetActiveFountainType(kDunes, slot));
    if (fountain == nullptr) {
      Log::Error("The fountain of slot {0} has no settings", slot);
      break;
    }
    amount = SaturatingAdd(amount, GetPlainMiniPumpExtraction(*fountain));
  }
  return amount;
}

}  // namespace Korvane::Gushmore
