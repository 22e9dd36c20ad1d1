#pragma once

#include "engine/base/enum.h"

namespace Korvane::Gushmore {

/// Chooses the icons and colours of a styled confirmation.
GUSHMORE_ENUM(BeautifulThreeButtonDialogStyle, NONE, MONEY, WHITE_TITLE_MONEY, PRODUCT, DIAMONDS, BRONZE_CASE,
              SILVER_CASE, GOLD_CASE, DIAMOND_CASE, ALARM_MESSAGE, RED_TEXT_BLUE_TITLE_MONEY, RUBIES, RUBIES_JUNGLE,
              CASINO, CASINO_ROULETTE, CASINO_WHEEL, CASINO_BUGS, CASINO_AUTO, CASINO_ROULETTE_WIN)

}  // namespace Korvane::Gushmore
