/*
 * Binds the shop's look tables to their content fields and finds rows in them by key. Each row
 * carries its own key in its type field, so a lookup goes by that key and not by the row's
 * position.
 */
#include "progression/equipment/custom_item_looks.h"

#include "core/catalogue/catalogue.h"
#include "engine/content/fields.h"
#include "engine/content/registry.h"

namespace Korvane::Gushmore {

GUSHMORE_DATA(CustomItemLooks);

void CustomItemLooks::State::Declare(Fields& fields) {
  fields("type", type)("icon", icon)("text", text)("color", textColor)("frame", frame);
  fields("button", buttonImage)("buttonIcon", buttonIcon)("buttonText", buttonText);
}

void CustomItemLooks::DescriptionIcon::Declare(Fields& fields) { fields("type", type)("icon", icon); }

void CustomItemLooks::Declare(Fields& fields) { fields("state", _states)("effect", _descriptionIcons); }

const CustomItemLooks::State& CustomItemLooks::StateParams(CustomItemState state) const {
  return RowOf(_states, state);
}

// Unlike StateParams, this hands out just the icon, as the rest of the row is its key.
const Sprite& CustomItemLooks::EffectIcon(BarrelEffect effect) const { return RowOf(_descriptionIcons, effect).icon; }

}  // namespace Korvane::Gushmore
