#pragma once

#include <optional>

#include "events/holidays/holiday_type.h"
#include "progression/equipment/custom_item_data.h"

namespace Korvane::Gushmore {

/// What buying, applying and renting in the equipment shop do to the saved game.
class EquipmentUtils final {
 public:
  /// Measured in the item's own currency.
  static bool CanAfford(const CustomItemData& item);
  /// The event whose currency the item costs, if any.
  static std::optional<HolidayType> HolidayOf(const CustomItemData& item);

  /// Charges nothing. A constructor's pump comes with all its parts.
  static void SetPurchased(const CustomItemData& item);
  /// Takes the price from the event's currency and hands the item over.
  static void BuyWithHolidayCurrency(const CustomItemData& item);
  static void SetApplied(const CustomItemData& item);
  static void SendUnlockEvent(const CustomItemData& item);

  /// The first rent of a saved game needs no video.
  static bool IsFirstRentUsed();
  static void SetFirstRentUsed();
};

}  // namespace Korvane::Gushmore
