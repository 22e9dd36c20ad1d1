/*
 * Stores one flag per location in the saved data, where 1 means shown and any other value means
 * not shown.
 */
#include "locations/map/map_notification_utils.h"

#include <string>

#include "core/boot/context.h"
#include "core/save/abstract_data_helper.h"

namespace Korvane::Gushmore {

namespace {

// The enum name is part of the key, so renaming a LocationType value would lose its flag.
std::string KeyOf(LocationType type) { return "MapNotificationUtils.NOTIFICATION_SHOWN_" + EnumName(type); }

}  // namespace

bool MapNotificationUtils::NotificationShown(LocationType type) {
  return Context::DataHelper().GetLong(KeyOf(type)) == 1;
}

void MapNotificationUtils::SetNotificationShown(LocationType type, bool shown) {
  Context::DataHelper().SetLong(KeyOf(type), shown ? 1 : 0);
}

}  // namespace Korvane::Gushmore
