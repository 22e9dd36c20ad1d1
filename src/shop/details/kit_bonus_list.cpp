/*
 * Gives each PremRow below the component the kit bonus at the same index.
 */
#include "shop/details/kit_bonus_list.h"

#include <cstddef>

#include "core/premium/prem_kits_setup.h"
#include "shop/details/prem_row.h"

namespace Korvane::Gushmore {

GUSHMORE_COMPONENT(KitBonusList);

void KitBonusList::Show(const PremKitInfo& kit) {
  const auto rows = Self().GetAllInChildren<PremRow>(Search::All);
  for (std::size_t index = 0; index < rows.size(); ++index) {
    // A kit with fewer bonuses than there are rows makes at throw.
    const KitBonus& bonus = kit.kitBonuses.at(index);
    rows[index]->Describe(bonus.icon, bonus.bonusTextKey);
  }
}

}  // namespace Korvane::Gushmore
