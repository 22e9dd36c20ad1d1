/*
 * Fills in the amount and oil picture of a paid drop, then plays the barrel animation if a barrel
 * upgrade is owned, or the ground one otherwise.
 */
#include "extraction/hand/stroke_effect.h"

#include "core/text/text_utils.h"
#include "extraction/upgrades/location_upgrade_utils.h"

namespace Korvane::Gushmore {

GUSHMORE_COMPONENT(StrokeEffect);

void StrokeEffect::Show(double amount, const Sprite& oil) {
  _amount->SetText("+" + TextUtils::FormatShort(amount));
  _oil->SetSprite(oil);
  const bool hasBarrel = LocationUpgradeUtils::GetUpgradesCount(LocationUpgradeType::BARREL_BARREL) > 0;
  _animator->Play(hasBarrel ? "into_barrel" : "onto_ground");
}

}  // namespace Korvane::Gushmore
