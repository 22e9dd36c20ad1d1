/*
 * Grants a constructor part and shows what became of it. Setup decides between the two outcomes
 * and settles them in the saved state before the player presses anything: a new part is stored at
 * once, a duplicate becomes an owed ruby. From there the new-item view leads to the flight into
 * the blueprint and then to Hide, while the existing-item view pays and closes directly. The
 * animation is thus only a display, and skipping it costs the player nothing.
 */
#include "progression/constructor/item_dialog.h"

#include "core/grants/prize_utils.h"
#include "engine/animation/tween.h"
#include "engine/content/registry.h"
#include "engine/text/text.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "progression/constructor/constructor_item.h"
#include "progression/constructor/constructor_item_view_setup.h"
#include "progression/constructor/constructor_utils.h"
#include "progression/constructor/constructor_view_setup.h"
#include "progression/constructor/existing_item_view.h"
#include "progression/constructor/new_item_view.h"
#include "ui/dialogs/oil_dialogs_container.h"

namespace Korvane::Gushmore {

namespace {

// A part with either side below this is drawn at the enlarged size: 50 by 80 becomes 150 by 100,
// while 60 by 60 stays as it is.
constexpr float kSmallestPartSide = 60;
constexpr Vec2 kEnlargedPartSize{150, 100};
constexpr float kFlightSeconds = 1.5F;
constexpr float kSwell = 1.5F;
constexpr float kSwellSeconds = 0.6F;
constexpr float kCloseDelay = 1;

}  // namespace

GUSHMORE_COMPONENT(ItemDialog);

void ItemDialog::Declare(Fields& fields) {
  fields("newItemView", _newItemView)("existingItemView", _existingItemView)("elementType", _elementType);
  fields("part", _part)("partMiddlePoint", _partMiddlePoint)("parts", _constructorItemViewSetup);
  fields("apply", _apply)("skip", _skip);
}

void ItemDialog::Start() {
  Dialog::Start();
  // Skipping makes sense only during the flight, so PlayAnimation brings this button back.
  _skip->SetActive(false);
  _newItemView->HideAction() = {this, &ItemDialog::PlayAnimation};
  // The view has paid the ruby.
  _existingItemView->HideAction() = {this, [this] { Dialog::Hide(); }};
  _skip->OnClick.Add(this, &ItemDialog::Hide);
}

void ItemDialog::Setup(ConstructorType consType, ConstructorPartType partType, const Sprite& sprite, ConstructorPlace) {
  const ConstructorInfoSetup& infoSetup = ConstructorViewSetup::Shipped().Get(consType);
  _partIndex = ConstructorUtils::GetPartIndex(consType, partType);
  _elementType->SetTerm(infoSetup.name);
  ShowPart(sprite);

  // Must be read before SetPartCount below, or each new part would look like a duplicate.
  const bool itemExists = ConstructorUtils::IsPartOwned(consType, partType);
  _existingItemView->SetActive(itemExists);
  _newItemView->SetActive(!itemExists);
  if (itemExists) {
    // Kept here as well, so that closing through Hide pays the ruby even if the accept button was
    // never pressed.
    _payRuby = _existingItemView->OweRuby();
  } else {
    // Runs before the part is saved, so its slot is still inactive and the blueprint shows a gap
    // for the part to fly into.
    _constructorItemViewSetup->Setup(infoSetup);
    ConstructorUtils::SetPartCount(consType, partType, 1);
  }
}

void ItemDialog::Setup(const ConstructorItem& item, ConstructorPlace place) {
  Setup(item.Constructor(), item.ItemType(), item.PartSprite(), place);
}

void ItemDialog::Hide() {
  Dialog::Hide();
  _payRuby();
}

// The part lies on its card as large as it is drawn on the blueprint, so that it fits its slot as it flies there; only
// a sliver of a part is enlarged.
void ItemDialog::ShowPart(const Sprite& sprite) {
  const bool isSmall = sprite.Size().x < kSmallestPartSide || sprite.Size().y < kSmallestPartSide;
  _part->SetSprite(sprite);
  _part->GetObject()->SetSize(isSmall ? kEnlargedPartSize : sprite.Size());
}

// Runs when the new-item view is accepted, and relies on the slots that Setup built for a new
// part.
void ItemDialog::PlayAnimation() {
  _skip->SetActive(true);
  _apply->SetActive(false);

  const Ref<Object> slot = _constructorItemViewSetup->Slot(_partIndex);
  const Ref<Object> part = _part->GetObject();
  // The part joins the slots without jumping on screen, and takes its slot's place among the
  // siblings so that it overlaps its neighbours as the finished part would.
  part->SetParent(slot->Parent(), Keep::World);
  part->SetSiblingIndex(slot->SiblingIndex());
  // Brings an enlarged part back to the size of its slot; for other parts the size is already
  // right.
  Tween::Resize(part, _part->GetSprite().Size(), kSwellSeconds);
  Tween::Path(part, {WayPointTo(*slot), slot->Position()}, kFlightSeconds, PathType::CatmullRom);
  // Two loops of 0.6 seconds swell the part and shrink it back in 1.2 seconds. With the delay of 1
  // second the dialog closes at about 2.2 seconds, after the 1.5 second flight has landed.
  Tween::Scale(part, kSwell, kSwellSeconds).Loops(2, LoopType::Yoyo).OnComplete(this, [this] {
    Invoke(kCloseDelay, &ItemDialog::Hide);
  });
}

// Bends the path through the middle point on the slot's side: index 1 for a slot to the right, 0
// for one to the left. A slot straight above or below returns the start itself, which leaves no
// sideways detour.
Vec2 ItemDialog::WayPointTo(const Object& slot) const {
  const Vec2 start = _part->GetObject()->Position();
  if (slot.Position().x == start.x) return start;
  return _partMiddlePoint.at(slot.Position().x > start.x ? 1 : 0)->Position();
}

Ref<ItemDialog> OilDialogsContainer::ShowItemDialog() { return Open<ItemDialog>("dialogs/item_dialog"); }

// Opening the dialog is the whole grant, since Setup saves the part or owes the ruby.
void PrizeUtils::ApplyPrize(ConstructorPlace place, ConstructorType consType, ConstructorPartType partType,
                            const Sprite& consIcon) {
  Dialogs().ShowItemDialog()->Setup(consType, partType, consIcon, place);
}

}  // namespace Korvane::Gushmore
