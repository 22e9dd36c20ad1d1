#pragma once

#include "casino/wallet/casino_event_type.h"
#include "engine/base/format.h"

namespace Korvane::Gushmore {

/// Passes the nested event "player_in_casino". Each item is a `CasinoEventType`, a word or an amount.
void ReportCasinoEvent(const FormatArgs& items);

}  // namespace Korvane::Gushmore
