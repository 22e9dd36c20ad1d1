#pragma once

#include <cstdint>

#include "core/messaging/messenger_keys.h"
#include "engine/base/clock.h"
#include "locations/mine/mine_game_tool_type.h"

namespace Korvane::Gushmore {

/// The stocks of digging tools and the state of the plants that make them.
class MineUtils final {
 public:
  static std::int64_t GetPicksAmount();
  static std::int64_t GetSmallDynamitesAmount();
  static std::int64_t GetBigDynamitesAmount();
  /// Each announces the change and returns the new stock, which is not clamped.
  static std::int64_t AppendPicksAmount(std::int64_t amount, float delay = 0);
  static std::int64_t AppendSmallDynamitesAmount(std::int64_t amount, float delay = 0);
  static std::int64_t AppendBigDynamitesAmount(std::int64_t amount, float delay = 0);
  /// The same by tool; both throw `std::out_of_range` for `NONE`.
  static std::int64_t GetAmount(MineGameToolType tool);
  static std::int64_t AppendAmount(MineGameToolType tool, std::int64_t amount, float delay = 0);
  /// The message that announces a change of the stock.
  static MessengerKeys GetCountMessage(MineGameToolType tool);

  /// The money that one batch costs.
  static double GetProductionPrice(MineGameToolType tool);
  static void StartPlantProduction(MineGameToolType tool);
  static void ClearPlantProduction(MineGameToolType tool);
  static void SetStartProductionTime(MineGameToolType tool, Ticks startTime);
  /// 0 while the plant is idle.
  static Ticks GetStartProductionTime(MineGameToolType tool);
  static Ticks GetMineToolResearchTime(MineGameToolType tool);

  /// True until digging has been introduced.
  static bool IsFirstMeet();
  /// Returns the value saved, 1.
  static std::int64_t SetFirstMeet();
};

}  // namespace Korvane::Gushmore
