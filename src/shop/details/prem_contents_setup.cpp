/*
 * Reads the kinds of contents from a data asset and finds the one that lists a purchase type; its
 * slots match the item's amounts by index.
 */
#include "shop/details/prem_contents_setup.h"

#include <algorithm>

#include "engine/content/fields.h"
#include "engine/content/registry.h"

namespace Korvane::Gushmore {

GUSHMORE_DATA(PremContentsSetup);

void PremSlot::Declare(Fields& fields) { fields("icon", icon)("caption", caption); }

void PremContents::Declare(Fields& fields) {
  fields("types", types)("slot", slots)("color", color)("addedText", addedText)("heading", heading);
  fields("title", title);
}

const PremContents& PremContentsSetup::Of(PremPurchaseType type) {
  const std::vector<PremContents>& kinds = Data::Get<PremContentsSetup>("premium/contents")._kinds;
  // If two kinds list the same type, the earlier one wins.
  for (const PremContents& kind : kinds) {
    if (std::ranges::count(kind.types, type) > 0) return kind;
  }
  // Throws if the asset holds no kinds at all.
  return kinds.at(0);
}

void PremContentsSetup::Declare(Fields& fields) { fields("kind", _kinds); }

}  // namespace Korvane::Gushmore
