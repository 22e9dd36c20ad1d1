#pragma once

#include <filesystem>
#include <optional>
#include <vector>

#include "shop/notifications/local_notification.h"

namespace Korvane::Gushmore {

/// Keeps notifications across the player's absence, in a little-endian binary file.
class NotificationFile final {
 public:
  static void Write(const std::filesystem::path& file, const std::vector<LocalNotification>& notifications);
  /// None when the file is missing or damaged.
  static std::optional<std::vector<LocalNotification>> Read(const std::filesystem::path& file);
};

}  // namespace Korvane::Gushmore
