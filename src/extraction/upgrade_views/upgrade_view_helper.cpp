/*
 * Deactivates the listed objects on each enable, skipping empty references; nothing here
 * reactivates them.
 */
#include "extraction/upgrade_views/upgrade_view_helper.h"

namespace Korvane::Gushmore {

GUSHMORE_COMPONENT(UpgradeViewHelper);

void UpgradeViewHelper::OnEnable() {
  for (const Ref<Object>& upgrade : _upgrades) {
    if (upgrade) upgrade->SetActive(false);
  }
}

}  // namespace Korvane::Gushmore
