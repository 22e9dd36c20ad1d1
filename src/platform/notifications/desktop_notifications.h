#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/launcher.h"
#include "platform/notifications/notifications.h"

namespace Korvane::Gushmore {

/// Shows notifications through notify-send while the game runs unfocused. A shown one belongs to the desktop: the
/// game can neither take it back nor learn that it was clicked.
class DesktopNotifications final : public NotificationCenter {
 public:
  explicit DesktopNotifications(ProgramLauncher launch) : _launch(std::move(launch)) {}

  void RegisterChannel(DeviceChannel channel) override;
  std::vector<DeviceChannel> Channels() const override;
  std::int32_t Schedule(DeviceNotification notification) override;
  void CancelScheduled(std::int32_t id) override;
  void CancelAllScheduled() override { _scheduled.clear(); }
  void Dismiss(std::int32_t /*id*/) override {}
  void DismissAll() override {}
  std::vector<DeviceNotification> Scheduled() const override { return _scheduled; }
  std::optional<DeviceNotification> LastOpened() const override { return std::nullopt; }
  void SetReceivedHandler(std::function<void(const DeviceNotification&)> handler) override {
    _handler = std::move(handler);
  }

  /// Delivers what has fallen due.
  void Update(std::int64_t localNow, bool gameHasFocus);

 private:
  void Show(const DeviceNotification& notification);

  ProgramLauncher _launch;
  std::map<std::string, DeviceChannel> _channels;
  std::vector<DeviceNotification> _scheduled;
  std::function<void(const DeviceNotification&)> _handler;
  std::int32_t _lastAssignedId = 0;
};

}  // namespace Korvane::Gushmore
