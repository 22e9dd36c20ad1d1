#pragma once

#include "engine/base/enum.h"

namespace Korvane::Gushmore {

/// The words of the casino's analytics events.
// clang-format off
GUSHMORE_ENUM(CasinoEventType,
  player_in_casino, take_everyday_tickets, watch_ticket, open_token_change, token_buy_deal, buy_silver_token,
  token_sell_deal, sell_silver_token, open_wheel_fortune, press_start, win, lose, open_auto, open_beetle_run,
  open_roulette)
// clang-format on

}  // namespace Korvane::Gushmore
