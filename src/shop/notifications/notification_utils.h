#pragma once

namespace Korvane::Gushmore {

/// The player's saved answers about notifications.
class NotificationUtils final {
 public:
  static bool IsNotificationsAllowed();
  static void EnableNotifications();
  static void DisableNotifications();

  /// Whether the question has been answered, either way.
  static bool IsNotificationPermissionRequest();
  static void SetNotificationPermissionRequested();
};

}  // namespace Korvane::Gushmore
