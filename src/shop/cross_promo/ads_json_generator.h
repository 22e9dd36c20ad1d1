#pragma once

#include <filesystem>

#include "platform/files/files.h"
#include "shop/cross_promo/ad_items.h"

namespace Korvane::Gushmore {

/// Makes the document that the feed's address serves.
class AdsJSONGenerator final {
 public:
  /// Writes the file "json" in this folder; false when that fails.
  [[nodiscard]] static bool Generate(const AdItems& items, const std::filesystem::path& folder) {
    return WriteFileAtomically(folder / "json", items.ToJson());
  }
};

}  // namespace Korvane::Gushmore
