#include "core/grants/prize_utils.h"
#include "driver/gallery.h"

namespace Korvane::Gushmore {
namespace {

void OpenStatistics(Driver& driver) { driver.Tap("statisticsButton"); }
void SignContract(Driver&) { PrizeUtils::ApplyPrize(PrizeType::CONTRACT_EXCHANGE, 55); }

const bool kStatisticsEarly = Gallery::Add({.name = "statistics_early", .preset = "early", .open = OpenStatistics});
const bool kStatisticsLate = Gallery::Add({.name = "statistics_late", .preset = "late", .open = OpenStatistics});
const bool kContract = Gallery::Add({.name = "hud_contract", .preset = "late", .open = SignContract});

}  // namespace
}  // namespace Korvane::Gushmore
