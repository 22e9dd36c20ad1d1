#pragma once

#include <string>
#include <string_view>

#include "core/save/save_data.h"
#include "engine/base/clock.h"

namespace Korvane::Gushmore {

/// The saved game as the one JSON text that is kept in the cloud.
class CloudDocument final {
 public:
  static std::string Write(const SaveData& data, Ticks saveTime);
  /// Empty unless the whole text can be read: a damaged document must never replace a good save.
  static SaveData Read(std::string_view text);
};

}  // namespace Korvane::Gushmore
