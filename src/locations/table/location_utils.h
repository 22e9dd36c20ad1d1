#pragma once

#include <cstdint>

#include "locations/table/location_state.h"
#include "locations/table/locations_container.h"

namespace Korvane::Gushmore {

/// Which locations are open, being unlocked, and how often they were visited.
class LocationUtils final {
 public:
  /// The general state, with the exceptions of the tax office and the casino.
  static LocationState GetLocationState(LocationType type);
  /// The general state; opens a location whose wait is over.
  static LocationState GetLocationState(const Location& location);
  /// The state by the timed unlock alone; silently opens a location whose wait is over.
  static LocationState GetSpecialLocationsState(LocationType type);
  /// Special locations can be entered from the map once visited, and after a progress reset.
  static bool IsSpecial(LocationType type);

  static bool IsOpened(const Location& location);
  static bool IsOpened(LocationType type) { return IsOpened(LocationsContainer::Get(type)); }
  static void SetOpened(LocationType type, bool opened);
  static void SetOpened(const Location& location, bool opened) { SetOpened(location.type, opened); }
  static void SetOpenedSilent(LocationType type, bool opened);

  static void StartUnlock(LocationType type);
  static void SetStartUnlockTime(LocationType type, Ticks start);
  /// 0 when never started.
  static Ticks GetStartUnlockTime(LocationType type);
  static Ticks GetStartUnlockTime(const Location& location) { return GetStartUnlockTime(location.type); }
  /// The instant at which a started unlock is over.
  static Ticks GetUnlockEndTime(LocationType type);
  static void ResetStartTime(const Location& location);

  static void SetBlockRemoved(LocationType type, bool removed);
  static void SetBlockRemoved(const Location& location, bool removed) { SetBlockRemoved(location.type, removed); }

  static std::int64_t GetVisitsCount(LocationType type);
  static std::int64_t GetVisitsCount(const Location& location) { return GetVisitsCount(location.type); }
  static void AppendVisits(LocationType type, std::int64_t delta);
  static void AppendVisits(const Location& location, std::int64_t delta) { AppendVisits(location.type, delta); }
  /// Announces nothing.
  static void SetVisits(LocationType type, std::int64_t count);

  /// Closes all but the island, casino, laboratory, mine and forge. A big city that was open or unlocking starts its
  /// wait again, since only the tutorial would otherwise start it.
  static void ClearState();
};

}  // namespace Korvane::Gushmore
