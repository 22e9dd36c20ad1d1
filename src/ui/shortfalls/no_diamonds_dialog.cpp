#include "ui/shortfalls/no_diamonds_dialog.h"

#include "engine/widgets/button.h"
#include "shop/premium/shop_page_type.h"
#include "ui/dialogs/oil_dialogs_container.h"

namespace Korvane::Gushmore {

GUSHMORE_COMPONENT(NoDiamondsDialog);

void NoDiamondsDialog::Declare(Fields& fields) { fields("okButton", _okButton); }

void NoDiamondsDialog::Start() {
  Dialog::Start();
  _okButton->OnClick.Add(this, &NoDiamondsDialog::GoToShop);
}

void NoDiamondsDialog::GoToShop() {
  Hide();
  // The dialog that asked for the diamonds makes way too.
  Dialogs().OnBackKey();
  Dialogs().ShowPremShopDialog(ShopPageType::NONE);
}

// Nothing is paid here, so the purchase is never continued.
Ref<NoDiamondsDialog> OilDialogsContainer::ShowNoDiamondsDialog(Action /*onPositive*/) {
  return Open<NoDiamondsDialog>("dialogs/no_diamonds_dialog");
}

}  // namespace Korvane::Gushmore
