/*
 * Describes a purchase in the look of its shop page and starts the sale. Setup keeps a copy of the
 * purchase in _purchase, and the price, the rows and the buy button all read that copy. VIP has a
 * parent object of its own; other items go through ShowItem, which shows either one described
 * amount or, by way of ShowRows, a row for each amount. Real-money sales go through
 * PremBoughtDialog, the others straight to the store.
 */
#include "shop/details/prem_info_dialog.h"

#include <cstddef>

#include "core/boot/context.h"
#include "core/catalogue/find_or_empty.h"
#include "core/premium/prem_purchase_utils.h"
#include "core/premium/prem_purchases_setup.h"
#include "core/wallet/counter_manager.h"
#include "engine/base/log.h"
#include "engine/text/text.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "shop/details/prem_bought_dialog.h"
#include "shop/details/prem_contents_setup.h"
#include "shop/details/prem_row.h"
#include "shop/premium/prem_store.h"
#include "ui/dialogs/oil_dialogs_container.h"
#include "ui/kit/price_button.h"

namespace Korvane::Gushmore {

GUSHMORE_COMPONENT(PremInfoDialog);

void PremInfoDialog::PageLook::Declare(Fields& fields) {
  fields("page", page)("header", header)("button", button)("title", title)("description", description)("color", color);
}

void PremInfoDialog::Declare(Fields& fields) {
  fields("look", _looks)("noMoneyColor", _noMoneyColor)("header", _header);
  fields("vipParent", _vipParent)("commonParent", _commonParent)("bigDesc", _bigDesc)("rows", _rows);
  fields("elementIcon", _elementIcon)("actionText", _actionText)("descText", _descText);
  fields("amountIcon", _amountIcon)("amountText", _amountText)("bonusFreeText", _bonusFreeText);
  fields("buy", _buy)("priceText", _priceText);
}

void PremInfoDialog::Awake() { _buy->GetButton().OnClick.Add(this, &PremInfoDialog::OnBuyClicked); }

void PremInfoDialog::Setup(const PremPurchase& entry, ShopPageType page) {
  // For the free diamond pack nothing is filled in, and _purchase is left as it was.
  if (entry.type == PremPurchaseType::FREE_PACK_DIAMOND) return;
  const bool isVip = page == ShopPageType::VIP;
  _purchase = isVip ? PremPurchasesSetup::Instance().Get(PremPurchaseType::VIP) : entry;
  const PageLook& look = FindOrEmpty(_looks, &PageLook::page, page);
  // A page without a look gets an empty one, whose page is NONE; the header, button and title then
  // stay as they are.
  if (look.page != ShopPageType::NONE) {
    _header->SetSprite(look.header);
    _buy->Get<Image>()->SetSprite(look.button);
    Title()->SetTerm(look.title);
  }
  _vipParent->SetActive(isVip);
  _commonParent->SetActive(!isVip);
  ShowPrice();
  if (isVip) {
    // This runs after ShowPrice, so on the VIP page the look's colour replaces the no-money
    // colour.
    _priceText->SetColor(look.color);
    _buy->GetButton().SetInteractable(!PremPurchaseUtils::IsPurchased(PremPurchaseType::VIP));
  } else {
    ShowItem(look);
  }
}

void PremInfoDialog::ShowItem(const PageLook& look) {
  const PremContents& contents = PremContentsSetup::Of(_purchase.type);
  // The item's own title is set after the page's title, so it wins.
  if (!contents.title.Name().empty()) Title()->SetTerm(contents.title);
  _actionText->SetTerm(_purchase.nameKey);
  _actionText->SetColor(look.color);
  _elementIcon->SetSprite(_purchase.icon);
  Log::Info("{0}", EnumName(_purchase.type));
  _bonusFreeText->SetActive(_purchase.freeBonus > 0);
  _bonusFreeText->SetArgs(_purchase.freeBonus);
  const bool isDescribed = !look.description.Name().empty();
  _bigDesc->SetActive(isDescribed);
  if (!isDescribed) {
    ShowRows(look);
    return;
  }
  _descText->SetTerm(look.description);
  // The kind needs at least one slot here, even for an item without amounts, or at throws.
  _amountIcon->SetSprite(contents.slots.at(0).icon);
  if (!_purchase.bonusesValues.empty()) _amountText->SetText(ToText(_purchase.bonusesValues[0]));
}

void PremInfoDialog::ShowRows(const PageLook& look) {
  const std::vector<PremSlot>& slots = PremContentsSetup::Of(_purchase.type).slots;
  const bool areCounts = look.page == ShopPageType::MINE;
  for (std::size_t slot = 0; slot < _purchase.bonusesValues.size(); ++slot) {
    const float amount = _purchase.bonusesValues[slot];
    PremRow& row = *_rows.at(slot);
    // On the mine page the amounts 2, 0 and 5 fill three rows as plain counts. On other pages they
    // become x2 and x5, and the middle row is hidden. A hidden row still uses up its index, so
    // icons and captions stay matched.
    row.SetActive(areCounts || amount != 0);
    row.Describe(slots.at(slot).icon, slots.at(slot).caption);
    row.ShowAmount(Concat(areCounts ? "" : "x", amount), look.color);
  }
}

void PremInfoDialog::ShowPrice() {
  PremStore::ShowPrice(_purchase, *_buy);
  if (PremStore::CostsRealMoney(_purchase)) return;
  // Any price type but MONEY is checked against diamonds. A balance equal to the price is enough,
  // so 50 against a price of 50 skips the no-money look.
  const CounterType currency = _purchase.priceType == PriceType::MONEY ? CounterType::MONEY : CounterType::DIAMONDS;
  if (Context::Wallet().GetCounterValue(currency) >= _purchase.price) return;
  _buy->SetAffordable(false);
  _priceText->SetColor(_noMoneyColor);
}

void PremInfoDialog::OnBuyClicked() {
  if (PremStore::CostsRealMoney(_purchase)) {
    // BuyFrom hides this dialog from its callback, so this branch has no Hide of its own.
    PremBoughtDialog::BuyFrom(*this, _purchase.type);
    return;
  }
  PremStore::Buy(_purchase);
  Hide();
}

Ref<PremInfoDialog> OilDialogsContainer::ShowPremShopInfoDialog(const PremPurchase& premPurchase,
                                                                ShopPageType pageType) {
  return Open<PremInfoDialog>("dialogs/prem_shop_info_dialog",
                              [&](PremInfoDialog& dialog) { dialog.Setup(premPurchase, pageType); });
}

}  // namespace Korvane::Gushmore
