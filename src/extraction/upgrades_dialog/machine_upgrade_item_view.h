/*
 * Declares a row that remembers only the type of its upgrade; picture, count, price and button
 * come from the base class.
 */
#pragma once

#include "extraction/upgrades/machine_upgrade.h"
#include "extraction/upgrades_dialog/upgrade_item_view.h"

namespace Korvane::Gushmore {

class CaracteristicsItem;

/// The row of a pump upgrade.
class MachineUpgradeItemView final : public UpgradeItemView {
 public:
  void Declare(Fields& fields) override;

  void Setup(const MachineUpgrade& upgrade, int position, Action onBuy);
  const MachineUpgrade& GetUpgrade() const;

 private:
  void ReportTap(int number) const override;

  Ref<CaracteristicsItem> _extraction;
  // `NONE` until `Setup` runs; `GetUpgrade` throws before that.
  MachineUpgradeType _type = MachineUpgradeType::NONE;
};

}  // namespace Korvane::Gushmore
