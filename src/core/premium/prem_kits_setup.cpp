/*
 * Loads the kit list from game data and finds a kit by its type or by the purchase that goes with
 * it.
 */
#include "core/premium/prem_kits_setup.h"

#include "core/catalogue/find_or_empty.h"
#include "engine/content/fields.h"
#include "engine/content/registry.h"

namespace Korvane::Gushmore {

GUSHMORE_DATA(PremKitsSetup);

void KitBonus::Declare(Fields& fields) { fields("icon", icon)("text", bonusTextKey); }

void PremKitInfo::Declare(Fields& fields) {
  fields("icon", icon)("type", kitType)("purchase", premPurchaseType)("bonus", kitBonuses);
}

const PremKitsSetup& PremKitsSetup::Instance() { return Data::Get<PremKitsSetup>("premium/kits"); }

void PremKitsSetup::Declare(Fields& fields) { fields("kit", _premKits); }

// A kit built from defaults has the type START, so a miss is better told by premPurchaseType being
// NONE.
const PremKitInfo& PremKitsSetup::Get(PremKitType type) const {
  return FindOrEmpty(_premKits, &PremKitInfo::kitType, type);
}

const PremKitInfo& PremKitsSetup::Get(PremPurchaseType type) const {
  return FindOrEmpty(_premKits, &PremKitInfo::premPurchaseType, type);
}

}  // namespace Korvane::Gushmore
