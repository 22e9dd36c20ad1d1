#pragma once

#include "engine/base/enum.h"

namespace Korvane::Gushmore {

/// The seasonal events. The names are saved.
GUSHMORE_ENUM(HolidayType, NONE, CHRISTMAS, CHINA_NEW_YEAR, ECO_DAY, SUMMER, HALLOWEEN, BIG_OIL_EVENT)

}  // namespace Korvane::Gushmore
