/*
 * Binds the constructors' names, pictures and positions to a data asset, and looks them up for the
 * dialogs by page index, by constructor or by part.
 */
#include "progression/constructor/constructor_view_setup.h"

#include <algorithm>

#include "core/catalogue/catalogue.h"
#include "engine/content/fields.h"
#include "engine/content/registry.h"

namespace Korvane::Gushmore {

GUSHMORE_DATA(ConstructorViewSetup);

void ConstructorPartInfoSetup::Declare(Fields& fields) { fields("type", type)("preview", preview)("at", position); }

// The parts must be listed in enum order, since ItemDialog uses GetPartIndex to pick a slot:
// PART_03 has to be the fourth entry.
void ConstructorInfoSetup::Declare(Fields& fields) {
  fields("type", type)("name", name)("drawing", drawing)("drawingAt", drawingPosition)("part", parts);
}

// Searches by type instead of position, so this lookup does not depend on that order.
Sprite ConstructorInfoSetup::GetPartSprite(ConstructorPartType part) const {
  const auto found = std::ranges::find(parts, part, &ConstructorPartInfoSetup::type);
  return found != parts.end() ? found->preview : Sprite();
}

const ConstructorViewSetup& ConstructorViewSetup::Shipped() {
  return Data::Get<ConstructorViewSetup>("constructor/constructors");
}

void ConstructorViewSetup::Declare(Fields& fields) { fields("constructor", _constructors); }

const ConstructorInfoSetup& ConstructorViewSetup::Get(ConstructorType type) const { return RowOf(_constructors, type); }

}  // namespace Korvane::Gushmore
