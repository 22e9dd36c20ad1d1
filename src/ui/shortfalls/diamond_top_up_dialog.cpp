/*
 * Charges a fixed number of diamonds and then lets the interrupted purchase go on. The container
 * opens a concrete dialog and passes the amount and the action to `Setup`; the button leads to
 * `Pay`. The two dialogs differ only in the prefab they open and in the reason given to the
 * wallet.
 */
#include "ui/shortfalls/diamond_top_up_dialog.h"

#include "core/boot/context.h"
#include "core/grants/purchase_utils.h"
#include "core/wallet/counter_manager.h"
#include "engine/text/text.h"
#include "engine/widgets/button.h"
#include "ui/dialogs/oil_dialogs_container.h"

namespace Korvane::Gushmore {

GUSHMORE_COMPONENT(NoChipsDialog);
GUSHMORE_COMPONENT(NoRubiesDialog);

void DiamondTopUpDialog::Declare(Fields& fields) { fields("okButton", _okButton)("diamondsAmount", _diamondsAmount); }

void DiamondTopUpDialog::Setup(double diamondsNeed, Action onPositive) {
  _diamondsNeed = diamondsNeed;
  _onPositiveClicked = std::move(onPositive);
  _diamondsAmount->SetText(Concat("-", diamondsNeed));
  _okButton->OnClick.Add(this, &DiamondTopUpDialog::Pay);
}

// Closes in either case, but the action runs only if the balance check passed, and after the
// charge.
void DiamondTopUpDialog::Pay() {
  if (PurchaseUtils::CheckDiamondsAndShowDialogIfNeed(_diamondsNeed)) {
    Context::Wallet().AppendCounterValue(CounterType::DIAMONDS, -_diamondsNeed, 0, Place());
    _onPositiveClicked();
  }
  Hide();
}

// The last action is dropped, so a caller hears of a payment but not of a refusal.
void OilDialogsContainer::ShowNoChipsDialog(double chips, Action onPositive, Action /*onNegative*/) {
  Open<NoChipsDialog>("dialogs/no_chips_dialog", [&](NoChipsDialog& dialog) { dialog.Setup(chips, onPositive); });
}

Ref<NoRubiesDialog> OilDialogsContainer::ShowNoRubiesDialog(double diamonds, Action onPositive) {
  return Open<NoRubiesDialog>("dialogs/no_ruby_dialog",
                              [&](NoRubiesDialog& dialog) { dialog.Setup(diamonds, onPositive); });
}

}  // namespace Korvane::Gushmore
