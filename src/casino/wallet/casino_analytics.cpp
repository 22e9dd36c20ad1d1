/*
 * Turns the items into text and sends them, in the order given, as one nested event under
 * player_in_casino.
 */
#include "casino/wallet/casino_analytics.h"

#include <string>
#include <vector>

#include "core/analytics/analytics_utils.h"

namespace Korvane::Gushmore {

void ReportCasinoEvent(const FormatArgs& items) {
  std::vector<std::string> words;
  for (const FormatArg& item : items) words.push_back(item.Text());
  AnalyticsUtils::SendNestedEvent(EnumName(CasinoEventType::player_in_casino), words);
}

}  // namespace Korvane::Gushmore
