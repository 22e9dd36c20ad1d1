#include "progression/forge/forge_item.h"

#include "core/grants/prize_utils.h"
#include "engine/content/registry.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "progression/constructor/constructor_place.h"

namespace Korvane::Gushmore {

GUSHMORE_COMPONENT(ForgeItem);

void ForgeItem::Declare(Fields& fields) { fields("itemView", _itemView); }

void ForgeItem::Start() { Get<Button>()->OnClick.Add(this, &ForgeItem::PickUp); }

void ForgeItem::Setup(ConstructorType constructor, ConstructorPartType part, const Sprite& sprite) {
  _constructor = constructor;
  _constructorPart = part;
  _itemView->SetSprite(sprite);
}

void ForgeItem::PickUp() {
  PrizeUtils::ApplyPrize(ConstructorPlace::forge, _constructor, _constructorPart, _itemView->GetSprite());
  OnItemPickUp.Invoke();
  SetActive(false);
}

}  // namespace Korvane::Gushmore
