#pragma once

#include <cstdint>

#include "core/boot/context.h"
#include "core/wallet/counter_manager.h"
#include "locations/mine/mine_utils.h"
#include "support/game_test.h"

namespace Korvane::Gushmore {

/// The mine of the "mid" preset: the pick plant is built, and ten of each tool are in stock.
class MineTest : public GameTest {
 protected:
  using enum MineGameToolType;

  static double Balance(CounterType type) { return Context::Wallet().GetCounterValue(type); }
  static std::int64_t Stock(MineGameToolType tool) { return MineUtils::GetAmount(tool); }

  void GoDown() {
    Tap("dig");
    Wait(0.6);
  }
};

}  // namespace Korvane::Gushmore
