/*
 * Opens a sale window for a kit and fills it from two sources: the kit table gives the icon and
 * the advantages, and the purchase entry gives the price and the type to buy. A tap on the buy
 * button goes to PremBoughtDialog::BuyFrom, whose callback hides this dialog.
 */
#include "shop/details/prem_shop_kit_dialog.h"

#include "core/premium/prem_kits_setup.h"
#include "engine/text/text.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "shop/details/kit_bonus_list.h"
#include "shop/details/prem_bought_dialog.h"
#include "shop/premium/prem_store.h"
#include "ui/dialogs/oil_dialogs_container.h"
#include "ui/kit/price_button.h"

namespace Korvane::Gushmore {
namespace {

// Any type other than START and PRO is titled vip.
const char* TitleOf(PremKitType type) {
  if (type == PremKitType::START) return "start pass";
  return type == PremKitType::PRO ? "pro pass" : "vip";
}

}  // namespace

GUSHMORE_COMPONENT(PremShopKitDialog);

void PremShopKitDialog::Declare(Fields& fields) {
  fields("kitIcon", _kitIcon)("available", _available)("bonuses", _bonuses)("buy", _buy);
}

void PremShopKitDialog::Setup(PremKitType kitType, const PremPurchase& entry) {
  const PremKitInfo& kit = PremKitsSetup::Instance().Get(kitType);
  _kitIcon->SetSprite(kit.icon);
  Title()->SetText(TitleOf(kitType));
  _available->SetTerm(kitType == PremKitType::START ? "apply_without_video" : "available_bonuses");
  _bonuses->Show(kit);
  PremStore::ShowPrice(entry, *_buy);
  // The type is copied because entry is only a reference and may be gone by the time of the tap. A
  // second Setup on the same dialog would add a second handler.
  _buy->GetButton().OnClick.Add(this, [this, type = entry.type] { PremBoughtDialog::BuyFrom(*this, type); });
}

Ref<PremShopKitDialog> OilDialogsContainer::ShowPremKitInfoDialog(PremKitType kitType, const PremPurchase& premPurchase,
                                                                  ShopPageType) {
  return Open<PremShopKitDialog>("dialogs/prem_shop_info_kit",
                                 [&](PremShopKitDialog& dialog) { dialog.Setup(kitType, premPurchase); });
}

}  // namespace Korvane::Gushmore
