/*
 * Turns an absence into golden oil, crediting it before any dialog opens, so the payment doesn't
 * depend on what the player does there.
 */
#include "events/sand_dunes/holiday_additional_extraction.h"

#include "events/sand_dunes/golden_oil_utils.h"
#include "ui/dialogs/oil_dialogs_container.h"

namespace Korvane::Gushmore {
namespace {

constexpr std::int64_t kReportedAbsenceSeconds = 300;

}  // namespace

GUSHMORE_COMPONENT(HolidayAdditionalExtraction);

void HolidayAdditionalExtraction::TryGetPassiveFromBigOilEvent(std::int64_t offlineSeconds) const {
  const std::int64_t amount = GoldenOilUtils::GetOfflineExtraction(offlineSeconds);
  GoldenOilUtils::CreditOffline(amount);
  // An absence of 299 seconds is credited silently, and one of 300 is reported.
  if (offlineSeconds >= kReportedAbsenceSeconds) Dialogs().ShowPassiveGoldenOilDialog(amount);
}

}  // namespace Korvane::Gushmore
