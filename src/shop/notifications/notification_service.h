#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/boot/boot_component.h"
#include "engine/base/enum.h"
#include "engine/base/event.h"
#include "platform/files/files.h"
#include "shop/notifications/local_notification.h"
#include "shop/notifications/notification_channel_spec.h"

namespace Korvane::Gushmore {

class NotificationCenter;

/// A set of flags.
GUSHMORE_ENUM(OperatingMode, NoQueue = 0, Queue = 1, ClearOnForegrounding = 2, QueueAndClear = 3,
              RescheduleAfterClearing = 4, QueueClearAndReschedule = 7)

/// Queues notifications while the player is here, hands them to the device on leaving and takes them back on return.
///
/// Every operation throws `std::logic_error` before `Initialize`.
class NotificationService final : public BootComponent<NotificationService> {
 public:
  static constexpr const char* kDefaultChannel = "default_game_channel_id";
  static constexpr const char* kDefaultFilename = "notifications.bin";
  static constexpr Ticks kMinimumNotificationTime = 2 * kTicksPerSecond;

  Event<const QueuedNotification&> LocalNotificationDelivered;
  Event<const QueuedNotification&> LocalNotificationExpired;

  void Declare(Fields& fields) override { fields("mode", _mode)("autoBadging", _autoBadging); }

  /// Once only. The first channel is that of a new notification.
  void Initialize(const std::vector<NotificationChannelSpec>& channels);

  LocalNotification CreateNotification() const;
  void SendNotification(std::string title, std::string body, Ticks deliveryTime,
                        std::optional<std::int32_t> badgeNumber = std::nullopt, bool reschedule = false,
                        const std::string& channelId = {}, std::string smallIcon = {}, std::string largeIcon = {});
  /// The entry is valid until the queue next changes.
  QueuedNotification& ScheduleNotification(LocalNotification notification);
  void CancelNotification(std::int32_t id);
  void CancelAllNotifications();
  void DismissNotification(std::int32_t id);
  void DismissAllNotifications();
  /// The one that last brought the player back.
  std::optional<LocalNotification> GetLastNotification() const;

  const std::vector<QueuedNotification>& PendingNotifications() const { return _pending; }

 private:
  void Update() override;
  void OnApplicationFocus(bool focused) override;

  void OnForegrounding();
  void OnBackgrounding();
  void HandOverQueue();
  void OnReceived(std::optional<std::int32_t> id);

  void RequireInitialized() const;
  NotificationCenter& Center() const;
  bool Has(OperatingMode flag) const { return (static_cast<int>(_mode) & static_cast<int>(flag)) != 0; }
  std::vector<QueuedNotification>::iterator FindPending(std::optional<std::int32_t> id);
  std::int32_t GenerateId();
  static std::filesystem::path File();

  OperatingMode _mode = OperatingMode::QueueClearAndReschedule;
  bool _autoBadging = true;
  bool _initialized = false;
  bool _inForeground = true;
  std::string _defaultChannelId;
  std::vector<QueuedNotification> _pending;
  /// What was last kept across a return, for when the file cannot be read.
  std::vector<LocalNotification> _kept;
  /// Something the game cannot read stands in the file's place, and is not to be replaced.
  bool _fileRefused = false;
  /// What was refused, read again only once it has changed, so that the log says why once.
  std::optional<FileStamp> _refusedStamp;
  bool _toldFileRefused = false;
  std::uint64_t _idSeed = 0;
};

}  // namespace Korvane::Gushmore
