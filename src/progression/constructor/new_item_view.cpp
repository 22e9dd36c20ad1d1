/*
 * Registers the view whose accept button runs its owner's closing action.
 */
#include "progression/constructor/new_item_view.h"

#include "engine/content/registry.h"

namespace Korvane::Gushmore {

GUSHMORE_COMPONENT(NewItemView);

}  // namespace Korvane::Gushmore
