/*
 * Keeps one contract in the saved data as a flag, a rate and the seconds left. The flag decides:
 * unless it is 1, the time left reads as 0, whatever number is stored.
 */
#include "locations/contracts/contract_utils.h"

#include <algorithm>

#include "core/boot/context.h"

namespace Korvane::Gushmore {
namespace {

constexpr const char* kEnabledKey = "ContractUtils.CONTRACT_ENABLED";
constexpr const char* kCourseKey = "ContractUtils.CONTRACT_COURSE";
constexpr const char* kTimeLeftKey = "ContractUtils.CONTRACT_TIME_LEFT";

}  // namespace

bool ContractUtils::IsEnabled() { return Context::DataHelper().GetLong(kEnabledKey) == 1; }

void ContractUtils::EnableContract() { Context::DataHelper().SetLong(kEnabledKey, 1); }

// Clears the flag alone; the rate and the seconds stay in the store.
void ContractUtils::DisableContract() { Context::DataHelper().SetLong(kEnabledKey, 0); }

std::int64_t ContractUtils::GetContractCourse() {
  // A damaged rate below 0 pays nothing, and must not turn the quick sale into a debt.
  return std::max<std::int64_t>(Context::DataHelper().GetLong(kCourseKey), 0);
}

void ContractUtils::SetContractCourse(std::int64_t course) { Context::DataHelper().SetLong(kCourseKey, course); }

std::int64_t ContractUtils::GetTimeLeft() {
  return IsEnabled() ? std::max<std::int64_t>(Context::DataHelper().GetLong(kTimeLeftKey), 0) : 0;
}

// Ending a contract takes DisableContract, since even SetTimeLeft(0) leaves it enabled.
void ContractUtils::SetTimeLeft(std::int64_t seconds) {
  EnableContract();
  Context::DataHelper().SetLong(kTimeLeftKey, std::max<std::int64_t>(seconds, 0));
}

// The rate goes first, so it is in place by the time SetTimeLeft raises the flag.
void ContractUtils::Sign(std::int64_t course) {
  SetContractCourse(course);
  SetTimeLeft(GetBonusDuration());
}

}  // namespace Korvane::Gushmore
