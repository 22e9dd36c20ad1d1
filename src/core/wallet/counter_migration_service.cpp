/*
 * Copies balances from old keys to the wallet's keys and marks the saved game as done. It has to
 * run before the wallet is used, because the copy would overwrite anything already earned under
 * the new keys. It writes straight to the store, so no change is broadcast and no maximum is
 * raised.
 */
#include "core/wallet/counter_migration_service.h"

#include <utility>

#include "core/save/abstract_data_helper.h"
#include "core/wallet/counter_manager.h"

namespace Korvane::Gushmore {
namespace {

constexpr const char* kStatusKey = "[MigrateStatus].MIGRATING_COUNTERS_TO_NEW_DATABASE_KEYS";

// Values are looked up by these exact strings, so their uneven spelling has to stay. Order does
// not matter, as each row names its currency.
constexpr std::pair<CounterType, const char*> kOldKeys[] = {
    {CounterType::OIL, "PlayerState.PRODUCTS"},
    {CounterType::MONEY, "PlayerState.MONEY"},
    {CounterType::DIAMONDS, "PlayerState.DIAMONDS"},
    {CounterType::DETAILS, "PlayerState.DETAILS"},
    {CounterType::RUBIES, "PlayerState.RUBIES"},
    {CounterType::LABORATORY_VALUES, "PlayerState.LABRATORY_VALUE_COUNT"},
    {CounterType::CASINO_TOKENS, "PlayerState.CASINO_SILVER_TOKENS"},
    {CounterType::CASINO_TICKETS, "PlayerState.TICKETS"},
    {CounterType::MINED_RUBIES, "PlayerState_mined_rubies"},
};

void MigrateCountersToNewDatabaseKeys(AbstractDataHelper& store) {
  for (const auto& [type, oldKey] : kOldKeys)
    store.SetDouble(CounterManager::GetBalanceKey(type), store.GetDouble(oldKey));
}

}  // namespace

void CounterMigrationService::TryMigrate(AbstractDataHelper& store) {
  if (store.GetLong(kStatusKey) == 1) return;
  MigrateCountersToNewDatabaseKeys(store);
  // Set only after the copy. If the run is cut short before this, the next one copies again from
  // the old rows, which are left as they were.
  store.SetLong(kStatusKey, 1);
}

}  // namespace Korvane::Gushmore
