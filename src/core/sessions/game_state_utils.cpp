/*
 * Keeps counters and the time of the last save as long values under fixed keys of the saved game.
 * Most access goes through `Context::DataHelper`, but one overload of `SetSaveTime` edits a
 * `SaveData` directly.
 */
#include "core/sessions/game_state_utils.h"

#include <algorithm>
#include <tuple>

#include "core/boot/context.h"
#include "locations/table/location_utils.h"

namespace Korvane::Gushmore {
namespace {

constexpr const char* kPurchases = "GameStateUtils.PURCHASES_COUNT";
constexpr const char* kBankSales = "GameStateUtils.BANK_SALES";
constexpr const char* kLastSave = "GameStateUtils.LAST_SAVE";

}  // namespace

std::int64_t GameStateUtils::GetPurchasesCount() { return Context::DataHelper().GetLong(kPurchases); }
void GameStateUtils::AppendPurchasesCount(std::int64_t count) { Context::DataHelper().AppendLong(kPurchases, count); }

std::int64_t GameStateUtils::GetBankSalesCount() { return Context::DataHelper().GetLong(kBankSales); }
void GameStateUtils::AppendSalesCount() { Context::DataHelper().AppendLong(kBankSales, 1); }

Ticks GameStateUtils::GetSaveTime() { return Context::DataHelper().GetLong(kLastSave); }
void GameStateUtils::SetSaveTime(Ticks time) { Context::DataHelper().SetLong(kLastSave, time); }

void GameStateUtils::SetSaveTime(SaveData& data, Ticks time) {
  // The hash is made from the same key and time as the row, so the two must change together.
  SaveRecord record{SaveTable::HashedLong, kLastSave, time, RowHash(kLastSave, time)};
  const auto key = [](const SaveRecord& row) { return std::tie(row.table, row.prefName); };
  // The binary search needs rows sorted by table, then name. An existing row is overwritten and a
  // missing one inserted at this place, so the order holds and the key stays single.
  const auto place = std::ranges::lower_bound(data, key(record), {}, key);
  if (place != data.end() && key(*place) == key(record)) {
    *place = std::move(record);
  } else {
    data.insert(place, std::move(record));
  }
}

// One visit to the desert is enough.
bool GameStateUtils::IsOldPlayer() { return LocationUtils::GetVisitsCount(LocationType::DESERT) > 0; }

}  // namespace Korvane::Gushmore
