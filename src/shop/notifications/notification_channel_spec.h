/*
 * Holds the settings of a notification channel, with explicit defaults for everything after the
 * description.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Korvane::Gushmore {

enum class NotificationStyle { None = 0, NoSound = 2, Default = 3, Popup = 4 };
enum class PrivacyMode { Secret = -1, Private = 0, Public = 1 };

/// Describes a channel that notifications are posted to.
struct NotificationChannelSpec {
  // The order of id, name and description matters: NotificationController fills them by position
  // and leaves the rest at their defaults.
  std::string id;
  std::string name;
  std::string description;
  bool showsBadge = true;
  bool showLights = false;
  bool vibrates = true;
  bool highPriority = false;
  NotificationStyle style = NotificationStyle::Popup;
  PrivacyMode privacy = PrivacyMode::Public;
  /// In milliseconds.
  std::vector<std::int32_t> vibrationPattern = {};
};

}  // namespace Korvane::Gushmore
