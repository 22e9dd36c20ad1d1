#pragma once

namespace Korvane::Gushmore {

/// The first Christmas event, which ran apart from the holiday calendar.
class ChristmasUtils final {
 public:
  static bool IsActiveChristmas();
};

}  // namespace Korvane::Gushmore
