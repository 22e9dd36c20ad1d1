#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/base/clock.h"

namespace Korvane::Gushmore {

/// One message for the device's tray.
struct LocalNotification {
  std::optional<std::int32_t> id;
  std::string title;
  std::string body;
  /// Handed back when the notification opens the game.
  std::string data;
  /// The channel's id.
  std::string group;
  std::optional<std::int32_t> badgeNumber = 0;
  /// On the local clock.
  Ticks deliveryTime = 0;
  /// It has been handed to the device.
  bool scheduled = false;
  std::string smallIcon;
  std::string largeIcon;
};

/// An entry of the queue of pending notifications.
struct QueuedNotification {
  LocalNotification notification;
  /// It is queued again after the player's return.
  bool reschedule = false;
};

}  // namespace Korvane::Gushmore
