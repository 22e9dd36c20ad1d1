#pragma once

#include "engine/base/enum.h"

namespace Korvane::Gushmore {

/// The parameters of analytics events; each is sent under its name.
// clang-format off
GUSHMORE_ENUM(AmplitudeParameter,
  session_count = 1,
  day_count = 2,
  volume = 3,
  location_id = 4,
  duration = 5,
  mechanic_type = 6,
  type = 7,
  upgrade_index = 8,
  upgrade_lvl = 9,
  course = 10,
  wait_time = 11,
  task_id = 12,
  result = 13,
  placement = 14,
  theme = 15,
  rate = 16,
  item_type = 17,
  link = 18,
  game = 19,
  price_type = 20,
  price = 21,
  reward_id = 22,
  item_id = 23,
  item_group_id = 24)
// clang-format on

}  // namespace Korvane::Gushmore
