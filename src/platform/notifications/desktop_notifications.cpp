/*
 * Keeps channels and scheduled notifications in memory and delivers them when Update is called;
 * there is no timer of its own. Each due notification leaves the list, is shown through
 * notify-send if the game lacks focus, and goes to the handler either way.
 */
#include "platform/notifications/desktop_notifications.h"

#include <algorithm>

namespace Korvane::Gushmore {
namespace {

constexpr int kHidden = 0;
constexpr int kDefaultImportance = 3;

}  // namespace

// As on a phone, a channel keeps the settings of its first registration; only its name and description change.
void DesktopNotifications::RegisterChannel(DeviceChannel channel) {
  // For a known id try_emplace changes nothing and returns the entry already there.
  const auto [registered, isNew] = _channels.try_emplace(channel.id, channel);
  if (isNew) return;
  registered->second.name = std::move(channel.name);
  registered->second.description = std::move(channel.description);
}

std::vector<DeviceChannel> DesktopNotifications::Channels() const {
  std::vector<DeviceChannel> channels;
  for (const auto& [id, channel] : _channels) channels.push_back(channel);
  return channels;
}

std::int32_t DesktopNotifications::Schedule(DeviceNotification notification) {
  while (!notification.id) {
    const std::optional<std::int32_t> candidate = ++_lastAssignedId;
    // Callers can choose ids themselves, so the counter skips those in use: with 1 and 2
    // scheduled, the first assigned id is 3.
    if (std::ranges::count(_scheduled, candidate, &DeviceNotification::id) == 0) notification.id = candidate;
  }
  // At most one entry has a given id. A replacement moves to the end of the list.
  CancelScheduled(*notification.id);
  return *_scheduled.emplace_back(std::move(notification)).id;
}

void DesktopNotifications::CancelScheduled(std::int32_t id) {
  std::erase_if(_scheduled, [id](const DeviceNotification& notification) { return notification.id == id; });
}

void DesktopNotifications::Update(std::int64_t localNow, bool gameHasFocus) {
  const auto isDue = [localNow](const DeviceNotification& entry) { return entry.deliveryTime <= localNow; };
  std::vector<DeviceNotification> due;
  std::ranges::copy_if(_scheduled, std::back_inserter(due), isDue);
  // Taken out before any handler runs, since a handler may schedule or cancel and so change the
  // list.
  std::erase_if(_scheduled, isDue);
  for (const DeviceNotification& notification : due) {
    if (!gameHasFocus) Show(notification);
    // The copy keeps the function alive even if it sets another handler while it runs.
    if (const auto handler = _handler) handler(notification);
  }
}

void DesktopNotifications::Show(const DeviceNotification& notification) {
  const auto channel = _channels.find(notification.channelId);
  // An unregistered channel counts as one of default importance, so its notifications still show.
  const int importance = channel == _channels.end() ? kDefaultImportance : channel->second.importance;
  if (importance == kHidden) return;
  // The "--" ends the options, so a title that begins with "-" is taken as text.
  _launch({"notify-send", "--app-name=Gushmore", "--icon=gushmore",
           importance < kDefaultImportance ? "--urgency=low" : "--urgency=normal", "--", notification.title,
           notification.body});
}

}  // namespace Korvane::Gushmore
