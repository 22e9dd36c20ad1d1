/*
 * Maps locations to the tasks that opening them and extracting in them advance. The table is
 * searched by location, and `task_progress_updater.cpp` treats a location without a row like one
 * whose tasks are both `NONE`.
 */
#pragma once

#include <array>

#include "locations/table/location_type.h"
#include "progression/tasks/task_type.h"

namespace Korvane::Gushmore {

/// The tasks that follow one location; `NONE` where it has no such task.
struct LocationTasks {
  // The key of the row. A search stops at the first match, so a second row for the same location
  // would have no effect.
  LocationType location;
  // Goes up by one when the location is opened.
  TaskType opening;
  // Is set to a freshly measured value, not counted up, when the location reports passive
  // extraction.
  TaskType passive;
};

// clang-format off
inline constexpr std::array kLocationTasks{
  LocationTasks{LocationType::DESERT,     TaskType::NONE,                          TaskType::TASK_PASSIVE_DESERT},
  LocationTasks{LocationType::SEA,        TaskType::TASK_OPEN_SEA_LOCATION,        TaskType::TASK_PASSIVE_SEA},
  LocationTasks{LocationType::WAR,        TaskType::TASK_OPEN_WAR_LOCATION,        TaskType::TASK_PASSIVE_FRONT},
  LocationTasks{LocationType::MOON,       TaskType::TASK_OPEN_MOON_LOCATION,       TaskType::TASK_PASSIVE_MOON},
  LocationTasks{LocationType::ASTEROID,   TaskType::TASK_OPEN_ASTEROID_LOCATION,   TaskType::TASK_PASSIVE_ASTEROID},
  LocationTasks{LocationType::UNDERWATER, TaskType::TASK_OPEN_UNDERWATER_LOCATION, TaskType::TASK_PASSIVE_UNDERWATER},
  LocationTasks{LocationType::SIBERIA,    TaskType::TASK_OPEN_SIBERIA_LOCATION,    TaskType::TASK_PASSIVE_SIBIR},
  LocationTasks{LocationType::JUNGLE,     TaskType::TASK_OPEN_JUNGLE_LOCATION,     TaskType::NONE},
  LocationTasks{LocationType::CAVE,       TaskType::TASK_OPEN_MINE_LOCATION,       TaskType::TASK_PASSIVE_CAVE},
  LocationTasks{LocationType::MARS,       TaskType::TASK_OPEN_MARS_LOCATION,       TaskType::TASK_PASSIVE_MARS},
  LocationTasks{LocationType::BIG_CITY,   TaskType::TASK_OPEN_BIG_CITY_LOCATION,   TaskType::NONE},
};
// clang-format on

}  // namespace Korvane::Gushmore
