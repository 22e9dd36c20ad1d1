/*
 * Fills the row of a location upgrade on top of the shared row of `UpgradeItemView`. `Setup` reads
 * the count, price and availability at that moment, so it has to run again after a purchase for
 * the row to show the new state. The row keeps only the upgrade's type and location, which
 * `GetUpgrade` and the tap report use later.
 */
#include "extraction/upgrades_dialog/location_upgrade_item_view.h"

#include <utility>

#include "core/analytics/amplitude_event_sender.h"
#include "core/boot/context.h"
#include "engine/base/numbers.h"
#include "engine/widgets/button.h"
#include "extraction/upgrades/location_upgrade_utils.h"
#include "extraction/upgrades/upgrade_info_setup.h"
#include "extraction/upgrades_dialog/caracteristics_item.h"

namespace Korvane::Gushmore {
namespace {

constexpr float kBoughtAlpha = 0.4F;
constexpr float kThreeLinesScale = 0.9F;

}  // namespace

GUSHMORE_COMPONENT(LocationUpgradeItemView);

void LocationUpgradeItemView::Declare(Fields& fields) {
  UpgradeItemView::Declare(fields);
  fields("bonuses", _bonuses)("speed", _speed)("volume", _volume)("extraction", _extraction);
  fields("paleWhenBought", _paleWhenBought);
}

void LocationUpgradeItemView::Setup(const LocationUpgrade& upgrade, LocationType location, int position, Action onBuy) {
  _type = upgrade.type;
  _location = location;
  Bind(position, std::move(onBuy));
  ShowInfo(UpgradeInfoSetup::Of(upgrade.type));
  // A one-time upgrade shows its bought or not bought status here instead of a number.
  ShowCount(LocationUpgradeUtils::GetUpgradesCount(upgrade), upgrade.reusable);
  ShowBonuses(upgrade);
  ShowPrice(upgrade.priceType, LocationUpgradeUtils::GetPrice(upgrade));

  const bool forSale = LocationUpgradeUtils::CanBuy(upgrade);
  // Must follow `ShowPrice`, since a lock overrides the affordable look. An upgrade that can no
  // longer be bought is not shown as locked, because its button is hidden anyway.
  ShowLocked(forSale && !LocationUpgradeUtils::IsUnlocked(upgrade));
  GetButton().SetActive(forSale);
  // Restores full opacity too, so a row set up again for another upgrade does not stay pale.
  _paleWhenBought->SetAlpha(forSale ? 1 : kBoughtAlpha);
}

const LocationUpgrade& LocationUpgradeItemView::GetUpgrade() const { return LocationUpgradesContainer::Get(_type); }

void LocationUpgradeItemView::ShowBonuses(const LocationUpgrade& upgrade) {
  _speed->Setup("item_speed", upgrade.containerExtractionBonus);
  _volume->Setup("item_volume", upgrade.containerVolumeBonus);
  _extraction->Setup("item_extraction", upgrade.passiveExtractionBonus);
  // Lines without a bonus are hidden by their own `Setup`, so the block shrinks to 0.9 only when
  // all three lines are visible.
  const bool allThree =
      upgrade.containerExtractionBonus > 0 && upgrade.containerVolumeBonus > 0 && upgrade.passiveExtractionBonus > 0;
  _bonuses->SetScale(allThree ? kThreeLinesScale : 1);
}

// At home the report carries the level being bought: the tap is reported before the purchase, so
// with 2 bought it sends 3. Elsewhere it carries the location instead of a level.
void LocationUpgradeItemView::ReportTap(int number) const {
  if (_location == LocationType::HOME) {
    Context::Analytics().SendEvent(
        AmplitudeEventsKeys::barrel_upgrade,
        {{AmplitudeParameter::upgrade_index, number},
         {AmplitudeParameter::upgrade_lvl, SaturatingAdd(LocationUpgradeUtils::GetUpgradesCount(_type), 1)}});
  } else {
    Context::Analytics().SendEvent(
        AmplitudeEventsKeys::location_upgrade,
        {{AmplitudeParameter::type, _location}, {AmplitudeParameter::upgrade_index, number}});
  }
}

}  // namespace Korvane::Gushmore
