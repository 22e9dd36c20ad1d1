/*
 * Finds a holiday's pictures among the asset's records by comparing types, with an empty record
 * when none matches.
 */
#include "events/holiday_shop/holidays_prizes_setup.h"

#include "core/catalogue/find_or_empty.h"

namespace Korvane::Gushmore {

GUSHMORE_DATA(HolidaysPrizesSetup);

const HolidayPrizeItem& HolidaysPrizesSetup::GetSpriteByType(HolidayType type) const {
  return FindOrEmpty(_prizeItems, &HolidayPrizeItem::type, type);
}

}  // namespace Korvane::Gushmore
