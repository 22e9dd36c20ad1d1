/*
 * Fills the row of a pump upgrade on top of the shared row of `UpgradeItemView`. Pump upgrades can
 * be bought again and again, cost money and are never locked, so those choices are constants here.
 */
#include "extraction/upgrades_dialog/machine_upgrade_item_view.h"

#include <utility>

#include "core/analytics/amplitude_event_sender.h"
#include "core/boot/context.h"
#include "engine/base/numbers.h"
#include "extraction/upgrades/machine_upgrade_utils.h"
#include "extraction/upgrades/upgrade_info_setup.h"
#include "extraction/upgrades_dialog/caracteristics_item.h"

namespace Korvane::Gushmore {

GUSHMORE_COMPONENT(MachineUpgradeItemView);

void MachineUpgradeItemView::Declare(Fields& fields) {
  UpgradeItemView::Declare(fields);
  fields("extraction", _extraction);
}

void MachineUpgradeItemView::Setup(const MachineUpgrade& upgrade, int position, Action onBuy) {
  _type = upgrade.type;
  Bind(position, std::move(onBuy));
  ShowInfo(UpgradeInfoSetup::Of(upgrade.type));
  // Always reusable: the number appears from the first purchase on, and before that the status
  // sprite.
  ShowCount(MachineUpgradeUtils::GetUpgradesCount(upgrade), true);
  ShowPrice(PriceType::MONEY, MachineUpgradeUtils::GetPrice(upgrade));
  // Still needed without locks: this call sets the button's label, hides the lock and turns the
  // press effect on.
  ShowLocked(false);
  _extraction->Setup("upgrade_extraction", upgrade.machineExtractionBonus);
}

const MachineUpgrade& MachineUpgradeItemView::GetUpgrade() const { return MachineUpgradesContainer::Get(_type); }

// Runs before the purchase, so one is added to the count to name the level being bought: the first
// purchase reports 1.
void MachineUpgradeItemView::ReportTap(int number) const {
  Context::Analytics().SendEvent(
      AmplitudeEventsKeys::pump_upgrade,
      {{AmplitudeParameter::upgrade_index, number},
       {AmplitudeParameter::upgrade_lvl, SaturatingAdd(MachineUpgradeUtils::GetUpgradesCount(_type), 1)}});
}

}  // namespace Korvane::Gushmore
