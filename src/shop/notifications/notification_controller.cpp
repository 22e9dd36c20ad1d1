/*
 * Works out when each of seven reminders is due and hands those with a due time to the
 * notification service. Init stores the service, registers the channels and cancels what was
 * pending; until a service is stored, NotifyAll and RemoveAllNotifications do nothing. The table
 * kReminders ties each text and channel to a function that returns an instant or none, and all of
 * these functions end in After, directly or through Soonest.
 */
#include "shop/notifications/notification_controller.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "casino/chests/chest_utils.h"
#include "core/boot/context.h"
#include "core/save/abstract_data_helper.h"
#include "core/sessions/constants.h"
#include "core/sessions/session_utils.h"
#include "engine/base/numbers.h"
#include "engine/content/registry.h"
#include "engine/text/localization.h"
#include "extraction/background_game_context.h"
#include "extraction/containers/container_extraction_controller.h"
#include "locations/mine/mine_utils.h"
#include "locations/table/location_utils.h"
#include "shop/notifications/notification_service.h"
#include "shop/notifications/notification_utils.h"

namespace Korvane::Gushmore {
namespace {

constexpr const char* kChestChannel = "game_channel_prototype";
constexpr const char* kNewLocationChannel = "reminder_channel_prototype";
constexpr const char* kNewsChannel = "news_channel_prototype";
constexpr Ticks kWheelTimeOfDay = 8 * kTicksPerHour;

/// An instant of the local clock; none when there is nothing to remind of.
using Delivery = std::optional<Ticks>;

Delivery After(Ticks wait) {
  // A wait of zero or less means that the moment has passed or that there is none, so no reminder
  // is made.
  if (wait <= 0) return std::nullopt;
  // A wait is a length of time, so one measured between UTC instants can be added to the local
  // clock. The sum stops at the limit instead of overflowing.
  return SaturatingAdd(Clock::LocalTicks(), wait);
}

/// For the first of these UTC instants that is still ahead.
Delivery Soonest(const std::vector<Ticks>& instants) {
  const Ticks now = Clock::UtcTicks();
  Ticks wait = 0;
  for (const Ticks instant : instants) {
    // Zero in wait stands for nothing found yet. With now at 100, the instants 90, 130 and 110 are
    // skipped, taken as 30 and then improved to 10.
    if (instant > now && (wait == 0 || instant - now < wait)) wait = instant - now;
  }
  return After(wait);
}

Delivery ChestOpens() {
  std::vector<Ticks> ends;
  // Slots count from 1, and the VIP slot is included as the last. A slot whose time is not ahead
  // drops out in Soonest.
  for (std::int64_t slot = 1; slot <= ChestUtils::kVipSlot; ++slot) ends.push_back(ChestUtils::GetChestSlotTime(slot));
  return Soonest(ends);
}

Delivery LocationUnlocks() {
  using enum LocationType;
  std::vector<Ticks> ends;
  for (const LocationType type :
       {DESERT, SEA, WAR, MOON, ASTEROID, UNDERWATER, SIBERIA, JUNGLE, LABORATORY, MINE, CAVE, FORGE, MARS, BIG_CITY}) {
    // The mine and the laboratory have their state read through a separate call, while the end
    // time below is read the same way for every type.
    const LocationState state = type == MINE || type == LABORATORY ? LocationUtils::GetSpecialLocationsState(type)
                                                                   : LocationUtils::GetLocationState(type);
    if (state == LocationState::UNLOCKING) ends.push_back(LocationUtils::GetUnlockEndTime(type));
  }
  return Soonest(ends);
}

Delivery BarrelFills() {
  const auto containers = BackgroundGameContext::ContainerExtractionController();
  // Without a controller the wait is 0, which After turns into no reminder.
  return After(containers ? containers->GetMinSecondsToFill() * kTicksPerSecond : 0);
}

Delivery MineToolIsMade() {
  std::vector<Ticks> ends;
  // The sum saturates, so a huge start or length cannot wrap round into an instant that looks
  // past.
  for (const auto tool : {MineGameToolType::PICK, MineGameToolType::DYNAMITE, MineGameToolType::DYNAMITE_BIG})
    ends.push_back(SaturatingAdd(MineUtils::GetStartProductionTime(tool), MineUtils::GetMineToolResearchTime(tool)));
  return Soonest(ends);
}

// The day is that of the turn in UTC, but the hour is on the player's own clock.
Delivery WheelReturns() {
  const DateTime turn = DateTime::FromTicks(SessionUtils::GetWheelTurnLastTime());
  // Rebuilding the date without its time of day gives midnight, so a turn at 14:30 on the 5th
  // first yields the 5th at 08:00.
  Ticks delivery = DateTime{turn.year, turn.month, turn.day}.ToTicks() + kWheelTimeOfDay;
  // A turn made today is put off to the next day, here the 6th at 08:00. Without this the reminder
  // could fall on the day of the turn itself.
  if (turn.day == Clock::UtcNow().day) delivery += kTicksPerDay;
  return After(delivery - Clock::LocalTicks());
}

// The wait is a day, so a saved instant further off comes from a wrong clock.
Delivery FreeDiamondsReturn() {
  const Ticks until = Context::DataHelper().GetLong(Constants::SMALL_PACK_TAKEN_TICKS);
  // A saved instant three days ahead is cut to one day ahead. One that is already past goes
  // through min unchanged, and Soonest drops it.
  return Soonest({std::min(until, SaturatingAdd(Clock::UtcTicks(), kTicksPerDay))});
}

Delivery DayPasses() { return After(kTicksPerDay); }

struct Reminder {
  const char* bodyTerm;
  int badgeNumber;
  // Called anew at each NotifyAll, so the answer follows the state of the game at that moment.
  Delivery (*delivery)();
  const char* channelId;
  const char* channelName;
  const char* channelDescription;
};

// clang-format off
constexpr Reminder kReminders[] = {
    {"notification_chest",        1, ChestOpens,         kChestChannel,       "Chest Channel",             "Opened chest notifications"},
    {"notification_new_location", 2, LocationUnlocks,    kNewLocationChannel, "New location Channel",      "New locations notifications"},
    {"notification_barrel",       3, BarrelFills,        kNewsChannel,        "Collect barrel Channel",    "Collect barrel notifications"},
    {"notification_mine",         4, MineToolIsMade,     kNewsChannel,        "Mine instrument Channel",   "Mine instrument notifications"},
    {"notification_wheel",        5, WheelReturns,       kNewsChannel,        "Circle of fortune Channel", "Get circle of fortune notifications"},
    {"notification_free_diamond", 6, FreeDiamondsReturn, kNewsChannel,        "Free diamond Channel",      "Free diamond notifications"},
    {"notification_remind",       7, DayPasses,          kNewsChannel,        "Reminder Channel",          "Reminder notifications"},
};
// clang-format on

}  // namespace

GUSHMORE_COMPONENT(NotificationController);

void NotificationController::Init(const Ref<NotificationService>& service) {
  // Stored first, because RemoveAllNotifications below does nothing without it.
  _service = service;
  std::vector<NotificationChannelSpec> channels;
  for (const Reminder& reminder : kReminders)
    channels.push_back({reminder.channelId, reminder.channelName, reminder.channelDescription});
  _service->Initialize(channels);
  RemoveAllNotifications();
}

void NotificationController::NotifyAll() {
  // Permission is read at each call, so a change counts from the next call on and does not
  // withdraw what is already queued.
  if (!_service || !NotificationUtils::IsNotificationsAllowed()) return;
  for (const Reminder& reminder : kReminders) {
    const Delivery delivery = reminder.delivery();
    if (!delivery) continue;
    _service->SendNotification(Localization::Translate("notification_title"),
                               Localization::Translate(reminder.bodyTerm), *delivery, reminder.badgeNumber,
                               /*reschedule=*/false, reminder.channelId, "icon_small");
  }
}

void NotificationController::RemoveAllNotifications() {
  if (_service) _service->CancelAllNotifications();
}

void NotificationController::OnServicesReady() { Init(Context::Find<NotificationService>()); }

void NotificationController::OnApplicationFocus(bool /*focused*/) { NotifyAll(); }

void NotificationController::OnApplicationPause(bool paused) {
  // Coming back to the game withdraws the pending reminders; going into the pause changes nothing
  // here.
  if (!paused) RemoveAllNotifications();
}

}  // namespace Korvane::Gushmore
