/*
 * Fills a shop tile from its catalogue entry, opens the details when it is pressed and dims it
 * once the player has the item. SetupView stores a copy of the entry, which the amounts, the price
 * and the details are then taken from. Ownership is asked apart from that entry, on waking and
 * again on two purchase messages, so a tile can dim while the shop is open. Derived tiles may
 * replace the ownership test and the details dialog and keep the rest.
 */
#include "shop/premium/prem_shop_element.h"

#include <algorithm>
#include <cstddef>

#include "core/analytics/amplitude_event_sender.h"
#include "core/analytics/amplitude_events_keys.h"
#include "core/boot/context.h"
#include "core/messaging/messenger.h"
#include "core/premium/prem_purchase_utils.h"
#include "core/premium/prem_purchases_setup.h"
#include "engine/text/text.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "extraction/containers/home_container_utils.h"
#include "extraction/machines/machine_utils.h"
#include "shop/premium/prem_store.h"
#include "ui/dialogs/oil_dialogs_container.h"
#include "ui/kit/price_button.h"

namespace Korvane::Gushmore {
namespace {

constexpr float kBoughtAlpha = 0.3F;
/// The label that says the item is owned, outlined in ink by its template so that it reads on cream as on art.
constexpr Color kPurchasedColor{1, 1, 1, 1};

/// What a premium item stands for; these can also be built or won.
struct Equipment {
  // The key of the lookup, which stops at the first match, so an item should have a single row.
  PremPurchaseType item;
  MachineType machine;
  HomeContainerType barrel;
};

// NONE means that this half of the row has no say in ownership. SILVER_KIT is the one row with
// both halves, and owning either the silver machine or the silver barrel is enough to mark it as
// bought.
constexpr Equipment kEquipment[] = {
    {PremPurchaseType::PUMP_SILVER, MachineType::SILVER, HomeContainerType::NONE},
    {PremPurchaseType::PUMP_SILVER_DOUBLE, MachineType::SILVER_DOUBLE, HomeContainerType::NONE},
    {PremPurchaseType::PUMP_GOLD, MachineType::GOLD, HomeContainerType::NONE},
    {PremPurchaseType::PUMP_GOLD_DOUBLE, MachineType::GOLD_DOUBLE, HomeContainerType::NONE},
    {PremPurchaseType::BARREL_SILVER, MachineType::NONE, HomeContainerType::SILVER},
    {PremPurchaseType::BARREL_SILVER_DOUBLE, MachineType::NONE, HomeContainerType::SILVER_DOUBLE},
    {PremPurchaseType::BARREL_GOLD, MachineType::NONE, HomeContainerType::GOLD},
    {PremPurchaseType::BARREL_GOLD_DOUBLE, MachineType::NONE, HomeContainerType::GOLD_DOUBLE},
    {PremPurchaseType::SILVER_KIT, MachineType::SILVER, HomeContainerType::SILVER},
};

/// Null for an item that is no equipment.
const Equipment* ConvertPurchaseTypeToUpgrade(PremPurchaseType type) {
  // The pointer leads into the constant table, so it stays valid for the whole run.
  const auto* const found = std::ranges::find(kEquipment, type, &Equipment::item);
  return found == std::ranges::end(kEquipment) ? nullptr : found;
}

}  // namespace

GUSHMORE_COMPONENT(PremShopElement);

void PremShopElement::Declare(Fields& fields) {
  fields("purchaseType", _purchaseType)("pageType", _pageType)("actionButton", _actionButton)("face", _face);
  fields("nameText", _nameText)("actionText", _actionText)("elementIcon", _elementIcon)("amountTexts", _amountTexts);
  fields("bonusFreeText", _bonusFreeText)("price", _price)("boughtMark", _boughtMark);
}

void PremShopElement::Awake() {
  // The daily gift has a component of its own.
  if (_purchaseType == PremPurchaseType::FREE_PACK_DIAMOND) return;
  // Hidden before the check at the end, which shows it again where the item is already owned.
  if (_boughtMark) _boughtMark->SetActive(false);
  _actionButton->OnClick.Add(this, &PremShopElement::OpenDetails);
  // Both messages lead to the same check. It may run more than once for a purchase, which is
  // harmless because dimming a dimmed tile sets the same state again.
  Messenger::AddListener(MessengerKeys::PremPurchased, this, &PremShopElement::DisableIfBought);
  Messenger::AddListener(MessengerKeys::PremPurchaseCompletedKey, this, &PremShopElement::DisableIfBought);
  // The messages tell only of later purchases, so an item owned before the tile woke has to be
  // caught here.
  DisableIfBought();
}

void PremShopElement::SetupView(const PremPurchasesSetup& setup) {
  _purchase = setup.Get(_purchaseType);
  if (_purchase.type == PremPurchaseType::FREE_PACK_DIAMOND) return;
  if (_nameText && _purchase.type != PremPurchaseType::NONE) _nameText->SetTerm(_purchase.nameKey);
  if (_elementIcon) _elementIcon->SetSprite(_purchase.icon);
  ShowAmounts();
  if (_price) PremStore::ShowPrice(_purchase, *_price);
}

void PremShopElement::ShowAmounts() {
  // Stops at the shorter list: with three amounts and two labels the third amount is not shown,
  // and with more labels than amounts the spare labels keep their template text.
  for (std::size_t slot = 0; slot < std::min(_purchase.bonusesValues.size(), _amountTexts.size()); ++slot) {
    const float amount = _purchase.bonusesValues[slot];
    _amountTexts[slot]->SetText(Concat(_pageType == ShopPageType::MINE ? "" : "x", amount));
    // This only hides; a later call with another amount does not switch the parent on again.
    if (amount == 0) _amountTexts[slot]->GetObject()->Parent()->SetActive(false);
  }
  if (!_bonusFreeText || _purchase.freeBonus <= 0) return;
  _bonusFreeText->SetTerm("shop_free_sticker", _purchase.freeBonus);
  _bonusFreeText->GetObject()->Parent()->SetActive(true);
}

bool PremShopElement::IsBought() const {
  const Equipment* const equipment = ConvertPurchaseTypeToUpgrade(_purchaseType);
  // An item without a row in the table never counts as bought, even after a purchase, so its tile
  // stays open for buying it again.
  if (equipment == nullptr) return false;
  // Any one of the three is enough. For BARREL_GOLD the machine is NONE and is skipped, so either
  // a recorded purchase or an owned gold barrel decides.
  return PremPurchaseUtils::IsPurchased(_purchaseType) ||
         (equipment->machine != MachineType::NONE && MachineUtils::IsMachineOwned(equipment->machine)) ||
         (equipment->barrel != HomeContainerType::NONE && HomeContainerUtils::IsHomeContainerOwned(equipment->barrel));
}

void PremShopElement::OpenDetails() {
  // The entry is the one that SetupView stored, so the tile has to be filled before it is pressed.
  Dialogs().ShowPremShopInfoDialog(_purchase, _pageType);
  Context::Analytics().SendEvent(AmplitudeEventsKeys::shop_item_details,
                                 {{AmplitudeParameter::item_id, _purchase.type}});
}

void PremShopElement::DisableIfBought() {
  if (IsBought()) DisableItem();
}

void PremShopElement::DisableItem() {
  // Nothing in this class undoes this, so a tile once dimmed stays so for its lifetime.
  _actionButton->SetInteractable(false);
  if (_actionText) {
    _actionText->SetTerm("state_purchased");
    _actionText->SetColor(kPurchasedColor);
  }
  if (_boughtMark) _boughtMark->SetActive(_pageType != ShopPageType::MINE);
  if (_price) _price->SetActive(false);
  _face->SetAlpha(kBoughtAlpha);
}

}  // namespace Korvane::Gushmore
