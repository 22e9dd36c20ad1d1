/*
 * Reads and writes the state of the bonuses as single values, most of them under a key built from
 * the name of the bonus. Times, counts, starts and the multiplier go through the data helper, the
 * active flags through Preferences. The default duration is held in memory alone.
 */
#include "progression/bonuses/bonuses_utils.h"

#include <algorithm>
#include <stdexcept>

#include "core/boot/context.h"
#include "core/premium/prem_purchase_utils.h"
#include "engine/base/clock.h"
#include "engine/base/format.h"
#include "engine/base/preferences.h"

namespace Korvane::Gushmore {
namespace {

constexpr const char* kMultiplierKey = "BonusesUtils.CURRENT_MULTIPLIER";
constexpr const char* kAutoKey = "BonusesUtils.AUTO";
constexpr const char* kSpeedUpKey = "BonusesUtils.SPEED_UP";

// Not saved, so it has to be set again after each launch, which BonusController does in Start.
struct DefaultDuration {
  std::int64_t seconds = 300;
};

std::string TimeLeftKey(Bonuses bonus) {
  // Goes by the order of the enumerators: X1 to MEGAPUMP pass, while MONEY and BigOilEventX2Bonus
  // lie beyond. A new one placed before MEGAPUMP would pass as well.
  if (bonus < Bonuses::X1 || bonus > Bonuses::MEGAPUMP) {
    throw std::out_of_range(Format("bonusKey: {0} has no time left", bonus));
  }
  return Concat("BonusesUtils.TIME_LEFT_TIME_", bonus);
}

std::string AppliedCountKey(Bonuses bonus) { return Concat("BonusesUtils.BONUS_APPLIED_COUNT_", bonus); }

std::string ActiveKey(Bonuses bonus) { return Concat("BONUS_ACTIVE_", bonus); }

}  // namespace

std::int64_t BonusesUtils::GetBonusDuration(Bonuses bonus) {
  // Looked up on each call. A VIP gets 2400 seconds of X2, 300 of AUTO, 240 of DRONE and 180 of
  // MEGAPUMP.
  const std::int64_t vipFactor = PremPurchaseUtils::IsPurchased(PremPurchaseType::VIP) ? 2 : 1;
  switch (bonus) {
    case Bonuses::X2:
      return 1200 * vipFactor;
    case Bonuses::AUTO:
      return 150 * vipFactor;
    case Bonuses::DRONE:
      return 120 * vipFactor;
    case Bonuses::MEGAPUMP:
      return 90 * vipFactor;
    default:
      // Takes no vipFactor, since BonusController already sets 600 instead of 300 for a VIP and a
      // second doubling would make 1200.
      return Statics::Get<DefaultDuration>().seconds;
  }
}

void BonusesUtils::SetDefaultDuration(std::int64_t seconds) { Statics::Get<DefaultDuration>().seconds = seconds; }

std::int64_t BonusesUtils::GetTimeLeft(Bonuses bonus) {
  return std::max<std::int64_t>(Context::DataHelper().GetLong(TimeLeftKey(bonus)), 0);
}

void BonusesUtils::SetTimeLeft(Bonuses bonus, std::int64_t seconds) {
  // NONE is dropped without a word here, although TimeLeftKey would accept it.
  if (bonus != Bonuses::NONE) Context::DataHelper().SetLong(TimeLeftKey(bonus), std::max<std::int64_t>(seconds, 0));
}

void BonusesUtils::RecordStart(Bonuses bonus) {
  // For DRONE the key is DRONEStart.
  Context::DataHelper().SetLong(Concat(bonus, "Start"), Clock::LocalTicks());
}

Bonuses BonusesUtils::GetCurrentMultiplier() {
  // A saved name that matches no enumerator reads as X1, which matters because SetMultiplier
  // stores its string unchecked.
  return ParseEnum<Bonuses>(Context::DataHelper().GetString(kMultiplierKey)).value_or(Bonuses::X1);
}

double BonusesUtils::GetCurrentMultiplierInt() {
  switch (GetCurrentMultiplier()) {
    case Bonuses::X2:
      return 2;
    case Bonuses::X3:
      return 3;
    case Bonuses::DRONE:
      return 1.25;
    // Takes in MEGAPUMP and BigOilEventX2Bonus too, which as current multiplier raise nothing.
    default:
      return 1;
  }
}

void BonusesUtils::SetCurrentMultiplier(Bonuses bonus) { SetMultiplier(EnumName(bonus)); }

void BonusesUtils::SetMultiplier(const std::string& name) { Context::DataHelper().SetString(kMultiplierKey, name); }

bool BonusesUtils::IsAuto() { return Context::DataHelper().GetLong(kAutoKey) > 0; }

void BonusesUtils::SetAuto(bool isAuto) { Context::DataHelper().SetLong(kAutoKey, isAuto ? 1 : 0); }

void BonusesUtils::SetSpeedUp(bool isSpeedUp) { Context::DataHelper().SetLong(kSpeedUpKey, isSpeedUp ? 1 : 0); }

std::int64_t BonusesUtils::GetAppliedCount(Bonuses bonus) {
  return Context::DataHelper().GetLong(AppliedCountKey(bonus));
}

void BonusesUtils::AppendAppliedCount(Bonuses bonus) { Context::DataHelper().AppendLong(AppliedCountKey(bonus), 1); }

bool BonusesUtils::IsBonusActive(Bonuses bonus) { return Preferences::GetSwitch(ActiveKey(bonus)); }

void BonusesUtils::SetPlayerPrefsBonusActive(Bonuses bonus, bool isActive) {
  Preferences::SetInt(ActiveKey(bonus), isActive ? 1 : 0);
}

}  // namespace Korvane::Gushmore
