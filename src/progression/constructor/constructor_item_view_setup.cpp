/*
 * Rebuilds the blueprint and one slot per part on each Setup, then hands the slots out by index to
 * whoever animates a part into place.
 */
#include "progression/constructor/constructor_item_view_setup.h"

#include "engine/content/registry.h"
#include "engine/widgets/image.h"
#include "progression/constructor/constructor_utils.h"
#include "progression/constructor/constructor_view_setup.h"

namespace Korvane::Gushmore {

namespace {

// The sprite goes in first because the native size is taken from it.
void Place(Image& image, const Sprite& sprite, Vec2 position) {
  image.SetSprite(sprite);
  image.SetNativeSize();
  image.GetObject()->SetAnchoredPosition(position);
}

}  // namespace

GUSHMORE_COMPONENT(ConstructorItemViewSetup);

void ConstructorItemViewSetup::Declare(Fields& fields) {
  fields("drawing", _drawing)("partsParent", _partsParent)("slot", _slotTemplate);
}

void ConstructorItemViewSetup::Setup(const ConstructorInfoSetup& infoSetup) {
  Place(*_drawing, infoSetup.drawing, infoSetup.drawingPosition);
  _partsParent->DestroyChildren();
  // Cleared along with the destroyed children, so that Slot cannot return an image of the previous
  // constructor.
  _slots.clear();
  // Missing parts get a slot too, merely inactive, which keeps slot indices equal to part indices.
  for (const ConstructorPartInfoSetup& part : infoSetup.parts) {
    const Ref<Image> slot = _slots.emplace_back(_slotTemplate.Instantiate<Image>(_partsParent));
    Place(*slot, part.preview, part.position);
    slot->SetActive(ConstructorUtils::IsPartOwned(infoSetup.type, part.type));
  }
}

// Throws std::out_of_range when Setup has not yet made that slot.
Ref<Object> ConstructorItemViewSetup::Slot(int index) const { return _slots.at(index)->GetObject(); }

}  // namespace Korvane::Gushmore
