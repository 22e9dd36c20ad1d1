#pragma once

#include "extraction/upgrades/location_upgrade.h"
#include "extraction/upgrades_dialog/upgrade_item_view.h"
#include "locations/table/location_type.h"

namespace Korvane::Gushmore {

class CaracteristicsItem;

/// The row of a location upgrade.
class LocationUpgradeItemView final : public UpgradeItemView {
 public:
  void Declare(Fields& fields) override;

  void Setup(const LocationUpgrade& upgrade, LocationType location, int position, Action onBuy);
  const LocationUpgrade& GetUpgrade() const;

 private:
  void ReportTap(int number) const override;
  void ShowBonuses(const LocationUpgrade& upgrade);

  Ref<Object> _bonuses;
  /// Pales once a one-time upgrade is bought; the words stay readable.
  Ref<Object> _paleWhenBought;
  Ref<CaracteristicsItem> _speed;
  Ref<CaracteristicsItem> _volume;
  Ref<CaracteristicsItem> _extraction;
  LocationUpgradeType _type = LocationUpgradeType::NONE;
  LocationType _location = LocationType::NONE;
};

}  // namespace Korvane::Gushmore
