/*
 * Turns elapsed time into details and mined rubies. A saved instant for each tells how far it has
 * been paid, and a payment moves it to now, so that no stretch is paid twice. Collecting moves
 * whole rubies from the mined counter to the player's own.
 */
#include "locations/city/city_income_utils.h"

#include <algorithm>
#include <cmath>

#include "core/boot/context.h"
#include "core/sessions/constants.h"
#include "core/wallet/counter_manager.h"
#include "engine/base/clock.h"
#include "engine/base/numbers.h"
#include "locations/city/city_balance.h"

namespace Korvane::Gushmore {
namespace {

constexpr const char* kDetailsPaidKey = "CityController_last_duration_append_time";
constexpr const char* kRubiesPaidKey = "CityController_last_rubies_duration_append_time";
/// The ruby counter waits for the flying icons.
constexpr float kCounterDelay = 1.2F;

void MarkPaid(const char* key) { Context::DataHelper().SetLong(key, Clock::UtcTicks()); }

double UnpaidTicks(const char* key) {
  // A stored 0 means that nothing was ever paid, so counting starts now and the first absence is
  // about zero ticks.
  if (Context::DataHelper().GetLong(key) == 0) MarkPaid(key);
  const Ticks unpaid = SaturatingSubtract(Clock::UtcTicks(), Context::DataHelper().GetLong(key));
  // A clock that was set back gives a negative difference, which counts as no time.
  return static_cast<double>(std::max<Ticks>(unpaid, 0));
}

}  // namespace

void CityIncomeUtils::CreditPlayTime(float seconds) {
  const float ticks = seconds * static_cast<float>(kTicksPerSecond);
  const float hours = ticks / static_cast<float>(kTicksPerHour);
  const float days = ticks / static_cast<float>(kTicksPerDay);
  Context::Wallet().AppendCounterValue(CounterType::DETAILS, CityBalance::GetIncome(hours));
  Context::Wallet().AppendCounterValue(CounterType::MINED_RUBIES, CityBalance::GetRubiesIncome(days));
  // Without these marks the time just paid would count again as time away.
  MarkPaid(kRubiesPaidKey);
  MarkPaid(kDetailsPaidKey);
}

void CityIncomeUtils::CreditRubiesForTimeAway() {
  const double days = UnpaidTicks(kRubiesPaidKey) / kTicksPerDay;
  MarkPaid(kRubiesPaidKey);
  Context::Wallet().AppendCounterValue(CounterType::MINED_RUBIES, CityBalance::GetRubiesIncome(days));
}

bool CityIncomeUtils::CreditDetailsForTimeAway() {
  const double ticks = UnpaidTicks(kDetailsPaidKey);
  if (ticks < kTicksPerMinute) return true;
  const double details = CityBalance::GetIncome(ticks / kTicksPerHour);
  // At level 3 the city earns 4 details a day, so 5 hours give 0.83 and leave the mark where it
  // is, while 9 hours give 1.5, paid with its fraction.
  if (details < 1) return false;
  MarkPaid(kDetailsPaidKey);
  Context::Wallet().AppendCounterValue(CounterType::DETAILS, details);
  return true;
}

void CityIncomeUtils::MarkDetailsPaid() { MarkPaid(kDetailsPaidKey); }

double CityIncomeUtils::GetMinedRubies() {
  return std::max(0.0, std::trunc(Context::Wallet().GetCounterValue(CounterType::MINED_RUBIES)));
}

double CityIncomeUtils::CollectRubies() {
  // 7.6 mined rubies give 7, and 0.6 stays at the farm.
  const double rubies = GetMinedRubies();
  if (rubies < 1) return 0;
  if (Context::DataHelper().GetLong(Constants::FIRST_COLLECTION_RUBY_IN_BIG_CITY) == 0) {
    Context::DataHelper().SetLong(Constants::FIRST_COLLECTION_RUBY_IN_BIG_CITY, 1);
  }
  Context::Wallet().AppendCounterValue(CounterType::RUBIES, rubies, kCounterDelay, "city");
  Context::Wallet().AppendCounterValue(CounterType::MINED_RUBIES, -rubies);
  return rubies;
}

}  // namespace Korvane::Gushmore
