#pragma once

#include <cstdint>

#include "engine/scene/component.h"

namespace Korvane::Gushmore {

/// Makes the event machine's unwatched work golden oil in the scene that has it.
class HolidayAdditionalExtraction final : public Component {
 public:
  /// Credits the work, and reports it after a longer absence.
  void TryGetPassiveFromBigOilEvent(std::int64_t offlineSeconds) const;
};

}  // namespace Korvane::Gushmore
