/*
 * Saves the player's answers as two separate numbers in the save data, with 1 for yes. The setters
 * do not touch each other's key, so a caller that records a reply must set both.
 */
#include "shop/notifications/notification_utils.h"

#include "core/boot/context.h"
#include "core/save/abstract_data_helper.h"

namespace Korvane::Gushmore {

namespace {

// The keys name values already saved; a new spelling would lose them.
constexpr const char* kEnabledKey = "NotificationUtils.NOTIFICATION_ENABLE_STATUS";
constexpr const char* kAnsweredKey = "NotificationUtils.NOTIFICATION_PERMITED_STATUS";

}  // namespace

bool NotificationUtils::IsNotificationsAllowed() { return Context::DataHelper().GetLong(kEnabledKey) == 1; }

void NotificationUtils::EnableNotifications() { Context::DataHelper().SetLong(kEnabledKey, 1); }

void NotificationUtils::DisableNotifications() { Context::DataHelper().SetLong(kEnabledKey, 0); }

bool NotificationUtils::IsNotificationPermissionRequest() { return Context::DataHelper().GetLong(kAnsweredKey) == 1; }

void NotificationUtils::SetNotificationPermissionRequested() { Context::DataHelper().SetLong(kAnsweredKey, 1); }

}  // namespace Korvane::Gushmore
