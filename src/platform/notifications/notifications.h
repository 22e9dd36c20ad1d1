#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Korvane::Gushmore {

/// A kind of notification, which the player can silence as a whole.
struct DeviceChannel {
  std::string id;
  std::string name;
  std::string description;
  /// 0 shows nothing, 2 makes no sound, 3 is the default, 4 pops up.
  int importance = 3;
  /// -1 secret, 0 private, 1 public.
  int lockScreenVisibility = 1;
  bool bypassesDoNotDisturb = false;
  bool showsBadge = true;
  bool showsLights = false;
  bool vibrates = true;
  std::vector<std::int64_t> vibrationPattern;
};

/// A notification as the device holds it.
struct DeviceNotification {
  std::optional<std::int32_t> id;
  std::string channelId;
  std::string title;
  std::string body;
  std::string data;
  std::string smallIcon;
  std::string largeIcon;
  int badgeNumber = 0;
  /// In ticks of the local clock.
  std::int64_t deliveryTime = 0;
};

/// Shows notifications at their times while the player is elsewhere.
class NotificationCenter {
 public:
  virtual ~NotificationCenter() = default;

  /// Registering an id again updates its name and description.
  virtual void RegisterChannel(DeviceChannel channel) = 0;
  /// The channels registered, by id.
  virtual std::vector<DeviceChannel> Channels() const = 0;
  /// Replaces a scheduled notification of the same id. Returns the id, which is assigned when there is none.
  virtual std::int32_t Schedule(DeviceNotification notification) = 0;
  virtual void CancelScheduled(std::int32_t id) = 0;
  virtual void CancelAllScheduled() = 0;
  virtual void Dismiss(std::int32_t id) = 0;
  virtual void DismissAll() = 0;
  /// What waits for its time, in the order it was scheduled.
  virtual std::vector<DeviceNotification> Scheduled() const = 0;
  /// The notification that last brought the player back to the game.
  virtual std::optional<DeviceNotification> LastOpened() const = 0;
  /// Reports each notification that falls due while the game runs. Replaces the handler set before.
  virtual void SetReceivedHandler(std::function<void(const DeviceNotification&)> handler) = 0;
};

}  // namespace Korvane::Gushmore
