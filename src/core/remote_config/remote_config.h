#pragma once

#include <vector>

#include "core/boot/boot_service.h"
#include "engine/base/event.h"
#include "events/holidays/holiday_state.h"

namespace Korvane::Gushmore {

/// Asks once a run which seasonal events the operators have switched on.
class RemoteConfig final : public BootService<RemoteConfig> {
 public:
  Event<> Fetched;

  bool IsFetched() const { return _isFetched; }
  /// The first answer of a run decides; false until it has come.
  bool IsHolidayActive(HolidayType type) const;
  const std::vector<HolidayState>& GetFetchedHolidays() const;
  /// A closed state of type `NONE` when nothing is known of the holiday.
  HolidayState GetFetchedHoliday(HolidayType type) const;

 private:
  void Setup() override;

  void FetchRemoteSettings();
  void ApplyRemoteSettings();

  bool _isFetched = false;
};

}  // namespace Korvane::Gushmore
