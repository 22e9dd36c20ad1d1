/*
 * Works out how many whole diamonds cover the money that is missing, and shows either a pay button
 * or the way to the shop. `Setup` fixes both amounts, `SetupView` shows them, and `Pay` charges
 * exactly those. The two amounts belong together: the money charged is what the diamonds leave of
 * the price.
 */
#include "ui/shortfalls/no_money_dialog.h"

#include <algorithm>
#include <cmath>

#include "core/boot/context.h"
#include "core/extensions/game_extension_utils.h"
#include "core/grants/game_balance_utils.h"
#include "core/text/text_utils.h"
#include "core/wallet/counter_manager.h"
#include "engine/text/text.h"
#include "engine/widgets/button.h"
#include "shop/premium/shop_page_type.h"
#include "ui/dialogs/oil_dialogs_container.h"

namespace Korvane::Gushmore {
namespace {

constexpr const char* kPlace = "not_enough_money_compensation";

}  // namespace

GUSHMORE_COMPONENT(NoMoneyDialog);

void NoMoneyDialog::Declare(Fields& fields) {
  fields("okButton", _okButton)("premShopButton", _premShopButton)("diamondsAmount", _diamondsAmount);
  fields("redMessage", _redMessage)("whiteMessage", _whiteMessage);
}

bool NoMoneyDialog::Setup(double moneyNeed, Action onPositive, Action onNegative) {
  _onPositiveClicked = std::move(onPositive);
  _onNegativeClicked = std::move(onNegative);

  const double diamondPrice = GameBalanceUtils::GetDiamondPrice();
  const double missing = std::max(0.0, moneyNeed - Context::Wallet().GetCounterValue(CounterType::MONEY));
  // Diamonds are whole, so the count is rounded up. At a price of 1000 with 350 in the wallet and
  // 100 per diamond, 650 is missing: 7 diamonds are taken and 300 in money, which leaves 50.
  const double diamonds = std::ceil(missing / diamondPrice);
  // For a price of 30 with 10 in the wallet, one such diamond gives -70, and charging that adds 70
  // to the wallet.
  _moneySpend = std::trunc(moneyNeed - diamondPrice * diamonds);
  _diamondsLeft = std::max(diamonds, 1.0);

  const bool enough = Context::Wallet().GetCounterValue(CounterType::DIAMONDS) >= _diamondsLeft;
  SetupView(enough);
  return enough;
}

void NoMoneyDialog::SetupView(bool enough) {
  const bool hasShop = Context::Features().IsAvailable(GameExtensionType::EXTENSION_PREM_SHOP);
  _okButton->SetActive(enough);
  _okButton->OnClick.Add(this, &NoMoneyDialog::Pay);
  // When diamonds are short and the shop is not available, neither button is shown.
  _premShopButton->SetActive(!enough && hasShop);
  _premShopButton->OnClick.Add(this, &NoMoneyDialog::GoToShop);

  _diamondsAmount->GetObject()->Parent()->SetActive(enough);
  _diamondsAmount->SetText("-" + TextUtils::FormatLong(_diamondsLeft));
  _redMessage->SetTerm(enough ? "tax_bankrot_no_money" : "no_money_dialog_no_crystals");
  _whiteMessage->SetTerm(enough ? "no_money_dialog_crystals" : "no_money_dialog_buy_crystals");
  _whiteMessage->SetActive(hasShop);
}

// Both charges come before the action, so the caller must not charge the price again.
void NoMoneyDialog::Pay() {
  Context::Wallet().AppendCounterValue(CounterType::DIAMONDS, -_diamondsLeft, 0, kPlace);
  Context::Wallet().AppendCounterValue(CounterType::MONEY, -_moneySpend, 0, kPlace);
  _onPositiveClicked();
  Hide();
}

// The purchase counts as declined here, even if the player goes on to buy diamonds.
void NoMoneyDialog::GoToShop() {
  Dialogs().ShowPremShopDialog(ShopPageType::NONE);
  _onNegativeClicked();
  Hide();
}

// `moneyLeft` is passed on as the full price, not as the part that is missing.
void OilDialogsContainer::ShowNoMoneyDialog(double moneyLeft, Action onPositive, Action onNegative) {
  Open<NoMoneyDialog>("dialogs/no_money_dialog",
                      [&](NoMoneyDialog& dialog) { dialog.Setup(moneyLeft, onPositive, onNegative); });
}

}  // namespace Korvane::Gushmore
