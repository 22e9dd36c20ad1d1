#pragma once

namespace Korvane::Gushmore {

class DataHelper;

/// Once per saved game, overwrites all nine balances with those under the keys of earlier versions.
void MigrateCountersToNewDatabaseKeys(DataHelper& store);

}  // namespace Korvane::Gushmore
