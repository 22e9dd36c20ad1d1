/*
 * Keeps the player's stock of each digging tool in the saved data, along with production start
 * times and the mark of the first meeting. One table ties a tool to its key, its message, its
 * price and its reporting rule, so the named getters and appenders only choose a tool.
 * AppendAmount saves first and broadcasts after, so a listener such as MineGameTool reads the new
 * count when it asks GetAmount.
 */
#include "locations/mine/mine_utils.h"

#include <vector>

#include "core/analytics/amplitude_event_sender.h"
#include "core/boot/context.h"
#include "core/catalogue/catalogue.h"
#include "core/messaging/messenger.h"
#include "core/wallet/saved_count.h"
#include "engine/base/format.h"

namespace Korvane::Gushmore {
namespace {

using enum MineGameToolType;

constexpr const char* kMetKey = "MineUtils.MEET_MINEGAME";

struct Stock {
  MineGameToolType type;
  const char* key;
  MessengerKeys message;
  // Whether additions are reported as well; spending is reported for each tool.
  bool reportsGrants;
  double batchPrice;
};

// The table is built once and lives on, so the returned reference stays valid. NONE has no entry.
const Stock& StockOf(MineGameToolType tool) {
  static const std::vector<Stock> kStocks = {
      {PICK, "MineUtils.PICKS", MessengerKeys::PICKS_COUNT_CHANGED, true, 500'000},
      {DYNAMITE, "MineUtils.DYNAMITES_SMALL", MessengerKeys::DYNAMITES_SMALL_COUNT_CHANGED, false, 1'000'000},
      {DYNAMITE_BIG, "MineUtils.DYNAMITES_BIG", MessengerKeys::DYNAMITES_BIG_COUNT_CHANGED, true, 3'000'000},
  };
  return RowOf(kStocks, tool);
}

std::string PlantKey(MineGameToolType tool) { return Concat("MineUtils.MINE_PLANT_PRODUCTION_START_TIME_PREF_", tool); }

}  // namespace

std::int64_t MineUtils::GetPicksAmount() { return GetAmount(PICK); }

std::int64_t MineUtils::GetSmallDynamitesAmount() { return GetAmount(DYNAMITE); }

std::int64_t MineUtils::GetBigDynamitesAmount() { return GetAmount(DYNAMITE_BIG); }

std::int64_t MineUtils::AppendPicksAmount(std::int64_t amount, float delay) {
  return AppendAmount(PICK, amount, delay);
}

std::int64_t MineUtils::AppendSmallDynamitesAmount(std::int64_t amount, float delay) {
  return AppendAmount(DYNAMITE, amount, delay);
}

std::int64_t MineUtils::AppendBigDynamitesAmount(std::int64_t amount, float delay) {
  return AppendAmount(DYNAMITE_BIG, amount, delay);
}

std::int64_t MineUtils::GetAmount(MineGameToolType tool) {
  return SavedCount::Get(Context::DataHelper(), StockOf(tool).key);
}

std::int64_t MineUtils::AppendAmount(MineGameToolType tool, std::int64_t amount, float delay) {
  const Stock& stock = StockOf(tool);
  const std::int64_t total = SavedCount::Append(Context::DataHelper(), stock.key, amount);
  // `delay` is only passed on in the message; the stock itself has changed already.
  Messenger::Broadcast(stock.message, Bundle()
                                          .Set(MessengerKeys::CHANGED_ITEM, tool)
                                          .Set(MessengerKeys::UPDATED_VALUE, total)
                                          .Set(MessengerKeys::CHANGE_VALUE, amount)
                                          .Set(MessengerKeys::DELAY_VALUE, delay));
  // Spending one small dynamite is reported, a gift of five is not; for picks and big dynamites
  // both are.
  if (amount < 0 || stock.reportsGrants) {
    Context::Analytics().SendEvent(AmplitudeEventsKeys::mineInstrument_use, {{AmplitudeParameter::type, tool}});
  }
  return total;
}

MessengerKeys MineUtils::GetCountMessage(MineGameToolType tool) { return StockOf(tool).message; }

double MineUtils::GetProductionPrice(MineGameToolType tool) { return StockOf(tool).batchPrice; }

void MineUtils::StartPlantProduction(MineGameToolType tool) { SetStartProductionTime(tool, Clock::UtcTicks()); }

// A cleared production is stored as a start time of 0.
void MineUtils::ClearPlantProduction(MineGameToolType tool) { SetStartProductionTime(tool, 0); }

void MineUtils::SetStartProductionTime(MineGameToolType tool, Ticks startTime) {
  Context::DataHelper().SetLong(PlantKey(tool), startTime);
}

Ticks MineUtils::GetStartProductionTime(MineGameToolType tool) { return Context::DataHelper().GetLong(PlantKey(tool)); }

// Ten minutes for a pick, twenty for a small dynamite; whatever else is asked, NONE included, gets
// thirty.
Ticks MineUtils::GetMineToolResearchTime(MineGameToolType tool) {
  if (tool == PICK) return 10 * kTicksPerMinute;
  if (tool == DYNAMITE) return 20 * kTicksPerMinute;
  return 30 * kTicksPerMinute;
}

// Stays true until SetFirstMeet writes 1.
bool MineUtils::IsFirstMeet() { return Context::DataHelper().GetLong(kMetKey) == 0; }

std::int64_t MineUtils::SetFirstMeet() { return Context::DataHelper().SetLong(kMetKey, 1); }

}  // namespace Korvane::Gushmore
