/*
 * Follows reminders from the game's rules and the notification service to the device, and through
 * the file that keeps them. Taking the focus away stands for leaving the game: what is due later
 * goes to the device, and the file is written. Giving it back stands for returning: the file is
 * read, and the mode decides what is withdrawn and what stays pending. Most tests therefore switch
 * the focus off and on and compare the device's list with the service's own. The last ones put
 * damaged, oversized or odd files in place between the two.
 */
#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "casino/chests/chest_utils.h"
#include "core/boot/context.h"
#include "core/save/abstract_data_helper.h"
#include "core/sessions/constants.h"
#include "core/sessions/session_utils.h"
#include "engine/content/fields.h"
#include "engine/engine.h"
#include "engine/text/localization.h"
#include "extraction/background_game_context.h"
#include "extraction/containers/container_extraction_controller.h"
#include "locations/mine/mine_utils.h"
#include "locations/table/location_utils.h"
#include "platform/files/files.h"
#include "platform/notifications/notifications.h"
#include "platform/platform.h"
#include "shop/notifications/notification_file.h"
#include "shop/notifications/notification_service.h"
#include "shop/notifications/notification_utils.h"
#include "support/game_test.h"
#include "support/logged.h"

namespace Korvane::Gushmore {
namespace {

using namespace std::string_literals;

class NotificationsTest : public GameTest {
 protected:
  // What the device holds, as against PendingNotifications(), which is what the service itself
  // still keeps. The two can differ, and several tests rely on that.
  static std::vector<DeviceNotification> Scheduled() { return Platform::Notifications().Scheduled(); }
  static void UseMode(const std::string& mode) {
    Element settings;
    settings.attributes.push_back({"mode", mode, {}});
    // Sets the mode the way a field is read from content, which works on the running service.
    // Initialize() is no way to do it, as a second call throws.
    Fields::Of(Context::NotificationService()).Read(settings, nullptr);
  }

  std::filesystem::path File() const { return folder.Path() / "pending.bin"; }
};

TEST_F(NotificationsTest, HomeAsksOnceAndTheAnswerDecides) {
  Play("early");
  for (const bool accepts : {true, false}) {
    // Puts the answer back to not yet given, so that the second round is asked again.
    Context::DataHelper().SetLong("NotificationUtils.NOTIFICATION_PERMITED_STATUS", 0);
    LoadScene("home");
    UntilDialog("NotificationDialog");
    Wait(0.3);
    Tap(accepts ? "acceptButton" : "declineButton");
    Engine::SetFocused(false);
    // The answer shows only on leaving: after "accept" something is scheduled, after "decline"
    // nothing is.
    EXPECT_EQ(Scheduled().empty(), !accepts);
    Engine::SetFocused(true);
    LoadScene("home");
    Wait(0.5);
    EXPECT_FALSE(HasDialog("NotificationDialog"));
  }
}

TEST_F(NotificationsTest, LeavingSchedulesEachReminderAndReturningWithdrawsThem) {
  // Three hours between UTC and local time. The saved times below are in UTC and the deliveries
  // expected in local time, so mixing them up would shift a reminder by three hours.
  options.utcOffsetMinutes = 180;
  Play("early", "home", NotificationUtils::EnableNotifications);
  const Ticks now = Clock::UtcTicks();
  // Slot 1 is already past, slot 2 is 5 hours away and slot 4 is 2 hours away. The chest reminder,
  // badge 1, is expected for the nearest one to come, in 2 hours.
  ChestUtils::SetChestSlotTime(now - kTicksPerHour, 1);
  ChestUtils::SetChestSlotTime(now + 5 * kTicksPerHour, 2);
  ChestUtils::SetChestSlotTime(now + 2 * kTicksPerHour, 4);
  LocationUtils::SetStartUnlockTime(LocationType::MINE, now - kTicksPerMinute);
  MineUtils::SetStartProductionTime(MineGameToolType::PICK, now - kTicksPerHour);
  MineUtils::SetStartProductionTime(MineGameToolType::DYNAMITE, now - 5 * kTicksPerMinute);
  SessionUtils::SetWheelTurned();
  Context::DataHelper().SetLong(Constants::SMALL_PACK_TAKEN_TICKS, now + 3 * kTicksPerHour);
  // The times are compared to the tick, so no frames may run between reading the clock and
  // leaving.
  const Ticks local = Clock::LocalTicks();
  const std::map<int, Ticks> expected = {
      {1, local + 2 * kTicksPerHour},
      {2, local + LocationsContainer::Get(LocationType::MINE).UnlockDuration() - kTicksPerMinute},
      {3, local + BackgroundGameContext::ContainerExtractionController()->GetMinSecondsToFill() * kTicksPerSecond},
      {4, local + 15 * kTicksPerMinute},
      {5, DateTime{2030, 6, 2, 8}.ToTicks()},
      {6, local + 3 * kTicksPerHour},
      {7, local + kTicksPerDay}};

  Engine::SetFocused(false);
  std::map<int, Ticks> times;
  for (const DeviceNotification& notification : Scheduled()) {
    times[notification.badgeNumber] = notification.deliveryTime;
    EXPECT_GE(notification.id, 0);
  }
  EXPECT_EQ(times, expected);
  // A list with no entries: a leading 1 and then a count of zero. The game's own reminders go to
  // the device but are not written down for the return.
  EXPECT_EQ(ReadFile(DataFolder() / "notifications.bin"), "\1\0\0\0\0"s);

  Engine::SetFocused(true);
  EXPECT_TRUE(Scheduled().empty());
  // Three days are enough for all seven to fall due, and each launches one program.
  Away(3 * 86400);
  ASSERT_EQ(LaunchedPrograms().size(), 7U);

  Engine::SetFocused(false);
  ASSERT_EQ(Scheduled().size(), 1U);
  EXPECT_EQ(Scheduled()[0].body, Localization::Translate("notification_remind"));
}

// Rules that name the same channel replace each other's name and description. What the player
// reads in the device's settings thus depends on the order in which the rules are registered.
TEST_F(NotificationsTest, SevenRulesShareThreeChannelsNamedByTheirLastRegistration) {
  Play();
  std::vector<std::string> channels;
  for (const DeviceChannel& channel : Platform::Notifications().Channels()) {
    channels.push_back(channel.id + ": " + channel.name + ", " + channel.description);
    EXPECT_EQ(channel.importance, 4);
    EXPECT_EQ(channel.lockScreenVisibility, 1);
    EXPECT_TRUE(channel.showsBadge && channel.vibrates && !channel.showsLights && !channel.bypassesDoNotDisturb);
  }
  EXPECT_THAT(channels,
              testing::ElementsAre("game_channel_prototype: Chest Channel, Opened chest notifications",
                                   "news_channel_prototype: Reminder Channel, Reminder notifications",
                                   "reminder_channel_prototype: New location Channel, New locations notifications"));
  EXPECT_EQ(Context::NotificationService().CreateNotification().group, "game_channel_prototype");
}

TEST_F(NotificationsTest, OnlyAReschedulableOneOutlastsAReturn) {
  Play();
  NotificationService& service = Context::NotificationService();
  // A service is initialized once: a second time throws, and so does using one that has not been
  // initialized.
  EXPECT_THROW(service.Initialize({}), std::logic_error);
  EXPECT_THROW(NotificationService().CancelAllNotifications(), std::logic_error);
  const Ticks now = Clock::LocalTicks();
  service.SendNotification("kept", "", now + kTicksPerHour, 1, true);
  service.SendNotification("once", "", now + kTicksPerHour);
  service.SendNotification("too soon", "", now + kTicksPerSecond, 1, true);
  Engine::SetFocused(false);
  // Three were sent, but the one due in a second is too close to be handed to the device.
  EXPECT_EQ(Scheduled().size(), 2U);
  Engine::SetFocused(true);
  // Of the two that were held, only "kept" was sent with true as its last argument, so it alone is
  // pending again.
  ASSERT_EQ(service.PendingNotifications().size(), 1U);

  std::string expired;
  service.LocalNotificationExpired.Add(&service,
                                       [&](const QueuedNotification& entry) { expired += entry.notification.title; });
  // One second past the hour at which "kept" is due. As the game is in front, it is reported as
  // expired, and no program is launched.
  Skip(3601);
  Frames(2);
  EXPECT_EQ(expired, "kept");
  EXPECT_TRUE(LaunchedPrograms().empty());
}

TEST_F(NotificationsTest, TheModeDecidesWhenTheDeviceHoldsANotification) {
  struct Case {
    const char* mode;
    bool heldAtOnce;
    bool heldAfterReturn;
    bool pendingAfterReturn;
  };
  Play();
  NotificationService& service = Context::NotificationService();
  // In the last row, for example, the notification waits in the service, goes to the device on
  // leaving, is withdrawn on return and is pending again. It is sent as reschedulable every time,
  // so only the mode can make the difference.
  for (const Case& expected : {Case{"NoQueue", true, true, true},
                               {"Queue", false, true, true},
                               {"ClearOnForegrounding", true, false, false},
                               {"QueueAndClear", false, false, false},
                               {"QueueClearAndReschedule", false, false, true}}) {
    SCOPED_TRACE(expected.mode);
    UseMode(expected.mode);
    // A case can leave its notification with the device, as NoQueue does. Without this the next
    // case would begin with one already held.
    service.CancelAllNotifications();
    service.SendNotification("title", "", Clock::LocalTicks() + kTicksPerHour, 1, true);
    EXPECT_EQ(!Scheduled().empty(), expected.heldAtOnce);
    Engine::SetFocused(false);
    EXPECT_EQ(Scheduled().size(), 1U);
    Engine::SetFocused(true);
    EXPECT_EQ(!Scheduled().empty(), expected.heldAfterReturn);
    EXPECT_EQ(!service.PendingNotifications().empty(), expected.pendingAfterReturn);
  }
}

TEST_F(NotificationsTest, OneThatFallsDueDuringPlayIsReportedUnlessCancelled) {
  Play();
  // In this mode the device holds the notification at once, even during play, so falling due is
  // reported as a delivery and not as an expiry.
  UseMode("NoQueue");
  NotificationService& service = Context::NotificationService();
  std::string delivered;
  service.LocalNotificationDelivered.Add(
      &service, [&](const QueuedNotification& entry) { delivered += entry.notification.title; });
  for (const char* title : {"cancelled", "due"})
    service.SendNotification(title, "", Clock::LocalTicks() + kTicksPerSecond);
  // The first in the list is the first that was sent, "cancelled".
  service.CancelNotification(service.PendingNotifications().front().notification.id.value());
  EXPECT_EQ(Scheduled().size(), 1U);
  Wait(1.1);
  EXPECT_EQ(delivered, "due");
  EXPECT_TRUE(service.PendingNotifications().empty());
}

TEST_F(NotificationsTest, BadgesAreNumberedByTimeWhenNoneIsGiven) {
  Play();
  NotificationService& service = Context::NotificationService();
  // Sent out of order, with the hours as the title. The one due in 1 hour must get badge 1, so in
  // the end each badge equals its title.
  for (const int hours : {3, 1, 2}) {
    LocalNotification notification = service.CreateNotification();
    // A new notification may come with a badge, and numbering by time is for those without one.
    notification.badgeNumber.reset();
    notification.title = std::to_string(hours);
    notification.deliveryTime = Clock::LocalTicks() + hours * kTicksPerHour;
    service.ScheduleNotification(notification);
  }
  Engine::SetFocused(false);
  ASSERT_EQ(Scheduled().size(), 3U);
  for (const DeviceNotification& sent : Scheduled()) EXPECT_EQ(std::to_string(sent.badgeNumber), sent.title);
}

TEST_F(NotificationsTest, AFileOfFarMoreRemindersThanTheGameSchedulesIsRefused) {
  Play();
  const std::filesystem::path file = DataFolder() / NotificationService::kDefaultFilename;
  const auto returnTo = [&file](std::size_t count) {
    // Leaving comes first because it writes the file itself. Only then can the test put its own
    // list there for the return to read.
    Engine::SetFocused(false);
    LocalNotification reminder;
    reminder.deliveryTime = Clock::LocalTicks() + kTicksPerDay;
    NotificationFile::Write(file, std::vector<LocalNotification>(count, reminder));
    return WarningsDuring([] { Engine::SetFocused(true); });
  };

  // Read in one frame, on one tick of the clock, each still needs an id of its own.
  EXPECT_EQ(returnTo(1000), "");
  // The reminders are written without ids, so the service has to give each one its own. A set
  // would shrink if two were the same.
  std::set<std::optional<std::int32_t>> ids;
  for (const QueuedNotification& entry : Context::NotificationService().PendingNotifications())
    ids.insert(entry.notification.id);
  EXPECT_EQ(ids.size(), 1000U);
  EXPECT_FALSE(ids.contains(std::nullopt));

  // Nor are those kept from before taken for the file's.
  Context::NotificationService().CancelAllNotifications();
  EXPECT_THAT(returnTo(1001), testing::ContainsRegex("notifications.bin.*1001 reminders"));
  // One more than 1000 costs the whole file. It is not cut down to the first 1000.
  EXPECT_TRUE(Context::NotificationService().PendingNotifications().empty());
}

TEST_F(NotificationsTest, AFileTheGameCannotReadIsKeptAsFoundAndTheRemindersInMemory) {
  Play();
  NotificationService& service = Context::NotificationService();
  const std::filesystem::path file = DataFolder() / NotificationService::kDefaultFilename;
  const std::string damaged = "\1\xff\xff\xff\xff"s;
  // Each kind trips a simple check: opening a pipe that has no writer would wait for ever, and a
  // link to nothing looks like no file at all when the link is followed.
  const std::map<std::string, std::function<void()>> kinds = {
      {"a pipe", [&] { mkfifo(file.c_str(), S_IRUSR | S_IWUSR); }},
      {"a folder", [&] { std::filesystem::create_directory(file); }},
      {"a link to a device", [&] { std::filesystem::create_symlink("/dev/null", file); }},
      {"a link to nothing", [&] { std::filesystem::create_symlink(DataFolder() / "nothing", file); }},
      {"a damaged file", [&] { ASSERT_TRUE(WriteFileAtomically(file, damaged)); }},
  };
  for (const auto& [kind, plant] : kinds) {
    SCOPED_TRACE(kind);
    Engine::SetFocused(false);
    // Clears away what leaving may have written, and does no harm if there is nothing.
    std::filesystem::remove(file);
    plant();
    // Looks at the link itself and not at its target, so a link replaced by a plain file would be
    // noticed at the end.
    const auto found = std::filesystem::symlink_status(file).type();
    Engine::SetFocused(true);
    service.SendNotification("kept", "", Clock::LocalTicks() + kTicksPerHour, 1, true);

    const std::string told = WarningsDuring([] { Engine::SetFocused(false); });
    // The file could not be read on return, so leaving must not write over it. The reminder still
    // reaches the device, and from here on it lives in memory only.
    EXPECT_THAT(told, testing::HasSubstr(file.string() + " is left as found"));
    ASSERT_EQ(Scheduled().size(), 1U);
    EXPECT_EQ(Scheduled()[0].title, "kept");
    // Why the file is refused was said at the first return; the file has not changed since.
    EXPECT_EQ(WarningsDuring([] { Engine::SetFocused(true); }), "");
    ASSERT_EQ(service.PendingNotifications().size(), 1U);
    EXPECT_EQ(service.PendingNotifications()[0].notification.title, "kept");
    // The warning about the same unchanged file is given once, not at each leaving.
    EXPECT_THAT(WarningsDuring([] { Engine::SetFocused(false); }), testing::Not(testing::HasSubstr("left as found")));

    EXPECT_EQ(std::filesystem::symlink_status(file).type(), found);
    if (kind == "a damaged file") {
      EXPECT_EQ(ReadFile(file), damaged);
    }
    // The file must be gone before the focus returns, or the next round would begin with the game
    // still refusing it.
    std::filesystem::remove_all(file);
    Engine::SetFocused(true);
    service.CancelAllNotifications();
  }
}

TEST_F(NotificationsTest, TheFileKeepsItsFormatAndADamagedOneIsNoList) {
  LocalNotification notification;
  notification.id = 258;
  notification.title = "T";
  // 130 is too long for a length of one byte, so the two-byte form is covered too.
  notification.body = std::string(130, 'b');
  notification.group = "G";
  notification.data = "D";
  notification.badgeNumber.reset();
  notification.deliveryTime = 513;
  // Numbers are stored with the low byte first: the id 258 is 2 + 1 * 256. The body's length has
  // seven bits to a byte: 0x82 gives 2 and says that more follows, and 1 adds 128, which makes
  // 130.
  const std::string head = "\1\0\0\0\1\2\1\0\0\1T\x82\1"s + notification.body + "\0\1G"s;
  // No badge, then the time in eight bytes: 1 + 2 * 256 = 513. The suffix s is needed, as a plain
  // literal would end at its first zero.
  const std::string tail = "\0\1\2\0\0\0\0\0\0"s;
  const std::string bytes = "\1" + head + "\1D" + tail;
  NotificationFile::Write(File(), {notification});
  EXPECT_EQ(ReadFile(File()), bytes);

  const auto read = [this](const std::string& content) {
    EXPECT_TRUE(WriteFileAtomically(File(), content));
    return NotificationFile::Read(File());
  };
  EXPECT_EQ(read(bytes).value().at(0).data, "D");
  // A file that begins with 0 has no data field, and its reminders must still be read.
  EXPECT_EQ(read("\0"s + head + tail).value().at(0).deliveryTime, 513);
  // In turn: nothing at all, one byte short, two counts far beyond what the file holds, and a
  // length whose bytes all say that more follows.
  for (const std::string& damaged : {""s, bytes.substr(0, bytes.size() - 1), "\1\xff\xff\xff\xff"s,
                                     "\1\xff\xff\xff\x7f"s, "\1\1\0\0\0\0"s + std::string(20, '\xff')})
    EXPECT_FALSE(read(damaged));

  // The body alone fills the limit, so the other fields push the file over it. Writing does not
  // stop this, but reading refuses the file and says so.
  notification.body = std::string(kMaxDocumentBytes, 'b');
  NotificationFile::Write(File(), {notification});
  EXPECT_THAT(WarningsDuring([this] { EXPECT_FALSE(NotificationFile::Read(File())); }),
              testing::HasSubstr("pending.bin is not read"));
}

}  // namespace

}  // namespace Korvane::Gushmore
