/*
 * Holds reminders in _pending while the game has focus, gives them to the device when focus goes,
 * and rebuilds the list when it returns. Initialize registers the channels and runs the first
 * OnForegrounding; after that OnApplicationFocus switches between OnForegrounding and
 * OnBackgrounding. The _mode flags decide whether reminders wait in the queue, whether the
 * device's schedule is wiped on return, and whether what was wiped is scheduled again. Between
 * leaving and returning the list lives in the file, with _kept as the copy in memory for when the
 * file gives nothing.
 */
#include "shop/notifications/notification_service.h"

#include <algorithm>
#include <iterator>
#include <stdexcept>
#include <utility>

#include "engine/base/log.h"
#include "engine/base/numbers.h"
#include "engine/content/registry.h"
#include "platform/device/device.h"
#include "platform/notifications/notifications.h"
#include "platform/platform.h"
#include "shop/notifications/notification_file.h"

namespace Korvane::Gushmore {
namespace {

DeviceChannel ToDevice(const NotificationChannelSpec& channel) {
  return {.id = channel.id,
          .name = channel.name,
          .description = channel.description,
          .importance = static_cast<int>(channel.style),
          .lockScreenVisibility = static_cast<int>(channel.privacy),
          .bypassesDoNotDisturb = channel.highPriority,
          .showsBadge = channel.showsBadge,
          .showsLights = channel.showLights,
          .vibrates = channel.vibrates,
          .vibrationPattern = {channel.vibrationPattern.begin(), channel.vibrationPattern.end()}};
}

// Changes the reminder in place: the id the device returns replaces the old one, so a later cancel
// names what the device knows. A missing badge number goes over as 0.
void HandOver(LocalNotification& notification) {
  notification.id = Platform::Notifications().Schedule({.id = notification.id,
                                                        .channelId = notification.group,
                                                        .title = notification.title,
                                                        .body = notification.body,
                                                        .data = notification.data,
                                                        .smallIcon = notification.smallIcon,
                                                        .largeIcon = notification.largeIcon,
                                                        .badgeNumber = notification.badgeNumber.value_or(0),
                                                        .deliveryTime = notification.deliveryTime});
  notification.scheduled = true;
}

Ticks DeliveryTimeOf(const QueuedNotification& entry) { return entry.notification.deliveryTime; }

bool HasBadge(const QueuedNotification& entry) { return entry.notification.badgeNumber.has_value(); }

}  // namespace

GUSHMORE_COMPONENT(NotificationService);

void NotificationService::Initialize(const std::vector<NotificationChannelSpec>& channels) {
  // The flag goes up first, because Center() below throws while it is down.
  if (std::exchange(_initialized, true)) throw std::logic_error("NotificationsManager already initialized.");
  if (!channels.empty()) _defaultChannelId = channels.front().id;
  for (const NotificationChannelSpec& channel : channels) Center().RegisterChannel(ToDevice(channel));
  Center().SetReceivedHandler(Callback<const DeviceNotification&>(
      this, [this](const DeviceNotification& received) { OnReceived(received.id); }));
  OnForegrounding();
}

LocalNotification NotificationService::CreateNotification() const {
  RequireInitialized();
  LocalNotification notification;
  notification.group = _defaultChannelId;
  return notification;
}

void NotificationService::SendNotification(std::string title, std::string body, Ticks deliveryTime,
                                           std::optional<std::int32_t> badgeNumber, bool reschedule,
                                           const std::string& channelId, std::string smallIcon, std::string largeIcon) {
  LocalNotification notification = CreateNotification();
  notification.title = std::move(title);
  notification.body = std::move(body);
  notification.group = channelId.empty() ? kDefaultChannel : channelId;
  notification.deliveryTime = deliveryTime;
  notification.smallIcon = std::move(smallIcon);
  notification.largeIcon = std::move(largeIcon);
  if (badgeNumber) notification.badgeNumber = badgeNumber;
  ScheduleNotification(std::move(notification)).reschedule = reschedule;
}

// Without Queue the reminder goes to the device at once and takes its id from there. With Queue it
// waits here for OnBackgrounding, and gets an id now so that it can already be cancelled.
QueuedNotification& NotificationService::ScheduleNotification(LocalNotification notification) {
  RequireInitialized();
  if (!Has(OperatingMode::Queue)) {
    HandOver(notification);
  } else if (!notification.id) {
    notification.id = GenerateId();
  }
  return _pending.emplace_back(QueuedNotification{std::move(notification)});
}

// The reminder may be at the device, in the list or in both, so both are cleared of it.
void NotificationService::CancelNotification(std::int32_t id) {
  Center().CancelScheduled(id);
  if (const auto entry = FindPending(id); entry != _pending.end()) _pending.erase(entry);
}

void NotificationService::CancelAllNotifications() {
  Center().CancelAllScheduled();
  _pending.clear();
}

void NotificationService::DismissNotification(std::int32_t id) { Center().Dismiss(id); }

void NotificationService::DismissAllNotifications() { Center().DismissAll(); }

std::optional<LocalNotification> NotificationService::GetLastNotification() const {
  const auto last = Center().LastOpened();
  if (!last) return std::nullopt;
  return LocalNotification{.id = last->id,
                           .title = last->title,
                           .body = last->body,
                           .data = last->data,
                           .group = last->channelId,
                           .badgeNumber = last->badgeNumber,
                           .deliveryTime = last->deliveryTime,
                           .scheduled = true,
                           .smallIcon = last->smallIcon,
                           .largeIcon = last->largeIcon};
}

void NotificationService::Update() {
  if (_pending.empty() || !Has(OperatingMode::Queue)) return;
  // The time is read once, so the copy and the erase below pick the same entries.
  const auto isPast = [now = Clock::LocalTicks()](const QueuedNotification& entry) {
    return DeliveryTimeOf(entry) < now;
  };
  // Taken out before any listener runs, because a listener may change the queue.
  std::vector<QueuedNotification> expired;
  std::copy_if(_pending.rbegin(), _pending.rend(), std::back_inserter(expired), isPast);
  std::erase_if(_pending, isPast);
  for (const QueuedNotification& entry : expired) LocalNotificationExpired.Invoke(entry);
}

void NotificationService::OnApplicationFocus(bool focused) {
  if (!_initialized) return;
  _inForeground = focused;
  focused ? OnForegrounding() : OnBackgrounding();
}

// With ClearOnForegrounding but not RescheduleAfterClearing, the device's schedule is wiped and
// nothing comes back. With both, stored reminders still to come are scheduled afresh. Without
// ClearOnForegrounding the device keeps its schedule and the list is merely rebuilt to match.
void NotificationService::OnForegrounding() {
  _pending.clear();
  const bool clears = Has(OperatingMode::ClearOnForegrounding);
  if (clears) Center().CancelAllScheduled();
  if (clears && !Has(OperatingMode::RescheduleAfterClearing)) return;

  const std::optional<FileStamp> stamp = StampOf(File());
  std::optional<std::vector<LocalNotification>> stored;
  if (!_fileRefused || stamp != _refusedStamp) {
    stored = NotificationFile::Read(File());
    // A file that exists but cannot be read is refused and left alone. A missing one has no stamp
    // and is no refusal, so the next leaving may create it.
    _fileRefused = !stored && stamp.has_value();
    _refusedStamp = _fileRefused ? stamp : std::nullopt;
    if (!_fileRefused) _toldFileRefused = false;
  }
  if (!stored) stored = _kept;
  for (LocalNotification& notification : *stored) {
    if (notification.deliveryTime <= Clock::LocalTicks()) continue;
    if (clears) {
      // The reschedule mark is not stored in the file. Without setting it here, the reminder would
      // come back once and be dropped at the next leaving.
      ScheduleNotification(std::move(notification)).reschedule = true;
    } else {
      // The device still has this one; the mark keeps HandOverQueue from scheduling it twice.
      notification.scheduled = true;
      _pending.push_back({std::move(notification)});
    }
  }
}

void NotificationService::OnBackgrounding() {
  // Comes first, since it sets the scheduled marks and ids that the list below relies on.
  if (Has(OperatingMode::Queue)) HandOverQueue();
  std::vector<LocalNotification> kept;
  for (const auto& [notification, reschedule] : _pending) {
    // In the default mode, a reminder sent with reschedule is kept and one without it is not, as
    // the return will wipe the device's schedule. With Queue alone, both are kept.
    const bool outlastsReturn =
        !Has(OperatingMode::ClearOnForegrounding) || (reschedule && Has(OperatingMode::RescheduleAfterClearing));
    if (notification.scheduled && outlastsReturn) kept.push_back(notification);
  }
  // What stands in the file's place may be the player's, and the reminders are only what the game makes again.
  if (!_fileRefused) {
    NotificationFile::Write(File(), kept);
  } else if (!std::exchange(_toldFileRefused, true)) {
    Log::Warning("{0} is left as found, so the reminders are kept only while the game runs", File().string());
  }
  _kept = std::move(kept);
}

void NotificationService::HandOverQueue() {
  // A waiting reminder due in 1.5 seconds is dropped here, while one due in 3 seconds goes on. The
  // saturating sum cannot wrap past the largest tick.
  const Ticks earliest = SaturatingAdd(Clock::LocalTicks(), kMinimumNotificationTime);
  std::erase_if(_pending, [earliest](const QueuedNotification& entry) {
    return !entry.notification.scheduled && DeliveryTimeOf(entry) < earliest;
  });

  // One reminder with its own badge number turns the numbering off for the whole list. Otherwise
  // waiting ones due in 3, 1 and 2 hours get 3, 1 and 2.
  const bool numbersBadges = _autoBadging && std::ranges::none_of(_pending, HasBadge);
  if (numbersBadges) {
    std::ranges::stable_sort(_pending, {}, DeliveryTimeOf);
    std::int32_t badge = 0;
    for (QueuedNotification& entry : _pending) {
      if (!entry.notification.scheduled) entry.notification.badgeNumber = ++badge;
    }
  }
  for (auto entry = _pending.rbegin(); entry != _pending.rend(); ++entry) {
    if (!entry->notification.scheduled) HandOver(entry->notification);
    // The device has the number by now. Left in place, it would count as the caller's own at the
    // next leaving and stop the numbering.
    if (numbersBadges) entry->notification.badgeNumber.reset();
  }
}

// Deliveries while the player is away, or with an unknown id, are ignored. The entry leaves the
// list before listeners run, so they may change the list themselves.
void NotificationService::OnReceived(std::optional<std::int32_t> id) {
  const auto entry = FindPending(id);
  if (!_inForeground || entry == _pending.end()) return;
  const QueuedNotification delivered = std::move(*entry);
  _pending.erase(entry);
  LocalNotificationDelivered.Invoke(delivered);
}

void NotificationService::RequireInitialized() const {
  if (!_initialized) throw std::logic_error("Must call Initialize() first.");
}

NotificationCenter& NotificationService::Center() const {
  RequireInitialized();
  return Platform::Notifications();
}

std::vector<QueuedNotification>::iterator NotificationService::FindPending(std::optional<std::int32_t> id) {
  return std::ranges::find(_pending, id, [](const QueuedNotification& entry) { return entry.notification.id; });
}

// Notifications sent at one instant would share an id and replace each other at the device, so a taken id is skipped.
// Counting on from the last id given keeps many sent on one tick from walking the same taken ids again.
std::int32_t NotificationService::GenerateId() {
  for (_idSeed = std::max(static_cast<std::uint64_t>(Clock::LocalTicks()), _idSeed + 1);; ++_idSeed) {
    // The remainder lies between 0 and INT32_MAX - 1, so the cast cannot turn it negative. Of two
    // reminders sent at tick 1000, the first tries 1000 and the second 1001.
    const auto id = static_cast<std::int32_t>(_idSeed % INT32_MAX);
    if (FindPending(id) == _pending.end()) return id;
  }
}

std::filesystem::path NotificationService::File() { return Platform::Device().DataFolder() / kDefaultFilename; }

}  // namespace Korvane::Gushmore
