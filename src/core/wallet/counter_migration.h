#pragma once

namespace Korvane::Gushmore {

class AbstractDataHelper;

/// Once per saved game, overwrites all nine balances with those under the keys of earlier versions.
void MigrateCountersToNewDatabaseKeys(AbstractDataHelper& store);

}  // namespace Korvane::Gushmore
