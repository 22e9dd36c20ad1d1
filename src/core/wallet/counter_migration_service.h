#pragma once

namespace Korvane::Gushmore {

class AbstractDataHelper;

/// Carries the balances of earlier versions over to the wallet's keys, once per saved game.
class CounterMigrationService final {
 public:
  /// Overwrites all nine balances with those under the old keys, unless that has been done before.
  static void TryMigrate(AbstractDataHelper& store);
};

}  // namespace Korvane::Gushmore
