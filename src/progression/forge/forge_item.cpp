/*
 * Shows the finished part and, on a tap, opens the item dialog, tells the listeners and hides
 * itself.
 */
#include "progression/forge/forge_item.h"

#include "engine/content/registry.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "progression/constructor/constructor_place.h"
#include "progression/constructor/item_dialog.h"
#include "ui/dialogs/oil_dialogs_container.h"

namespace Korvane::Gushmore {

GUSHMORE_COMPONENT(ForgeItem);

void ForgeItem::Declare(Fields& fields) { fields("itemView", _itemView); }

void ForgeItem::Start() { Get<Button>()->OnClick.Add(this, &ForgeItem::PickUp); }

void ForgeItem::Setup(ConstructorType constructor, ConstructorPartType part, const Sprite& sprite) {
  SetPart(constructor, part, sprite);
  _itemView->SetSprite(sprite);
}

void ForgeItem::PickUp() {
  // The dialog is given this item, which holds its own part, so it need not read the saved job
  // that ForgeController clears on the event below.
  Dialogs().ShowItemDialog()->Setup(*this, ConstructorPlace::forge);
  OnItemPickUp.Invoke();
  SetActive(false);
}

}  // namespace Korvane::Gushmore
