#pragma once

#include <array>
#include <string_view>

#include "casino/wheel/wheel_place.h"
#include "core/grants/prize_type.h"

namespace Korvane::Gushmore {

/// The sectors and odds of the wheel of fortune, and its daily turn.
class WheelUtils final {
 public:
  /// Clockwise from the pointer.
  static constexpr std::array kSectors{PrizeType::Ticket,          PrizeType::Ruby,      PrizeType::Picks,
                                       PrizeType::ConstructorPart, PrizeType::Skull,     PrizeType::SmallDynamites,
                                       PrizeType::BigDynamites,    PrizeType::CaseBronze};

  /// The sector that a roll of 0 to 100 wins.
  static int GetWheelResult(int roll);
  /// The tag of the object that a prize taken in this scene flies to.
  static const char* GetTargetTag(PrizeType prize, WheelPlace place, std::string_view scene);
  /// The last turn was on another day of the UTC calendar; years are not compared.
  static bool IsDailyTurnDue();
};

}  // namespace Korvane::Gushmore
