#pragma once

#include "events/holidays/holiday_type.h"

namespace Korvane::Gushmore {

/// Whether a holiday was on when the remote configuration arrived.
class HolidayState final {
 public:
  HolidayState(HolidayType type, bool isOpen) : _type(type), _isOpen(isOpen) {}

  HolidayType GetType() const { return _type; }
  bool GetState() const { return _isOpen; }

 private:
  HolidayType _type;
  bool _isOpen;
};

}  // namespace Korvane::Gushmore
