/*
 * Trades tokens against money in one dialog, where a toggle picks the direction. The price is
 * worked out once, at the start, from the player's extraction, and holds for as long as the dialog
 * is open. Confirming a deal moves the money first, here or in the shortfall dialog, and a shared
 * callback then changes the tokens, reports the deal and hides the dialog.
 */
#include "casino/betting/buy_tokens_dialog.h"

#include <algorithm>
#include <cmath>

#include "casino/wallet/casino_analytics.h"
#include "casino/wallet/casino_utils.h"
#include "core/analytics/amplitude_event_sender.h"
#include "core/analytics/amplitude_events_keys.h"
#include "core/boot/context.h"
#include "core/grants/purchase_utils.h"
#include "core/text/text_utils.h"
#include "core/wallet/counter_manager.h"
#include "engine/text/text.h"
#include "engine/widgets/button.h"
#include "engine/widgets/toggle.h"
#include "extraction/machines/machine_utils.h"
#include "extraction/passive/passive_extraction_utils.h"
#include "ui/dialogs/oil_dialogs_container.h"

namespace Korvane::Gushmore {

namespace {

constexpr const char* kSource = "casino_token";

}  // namespace

GUSHMORE_COMPONENT(BuyTokensDialog);

void BuyTokensDialog::Declare(Fields& fields) {
  SimpleCountChooseDialog::Declare(fields);
  fields("sellTab", _sellTokenToggle)("maxButton", _maxButton)("tokensCaption", _sellText)("moneyCaption", _getText);
  fields("money", _moneyText)("tokenPrice", _silverTokenMultipliar)("red", _redColor)("green", _greenColor);
}

// Either figure alone is enough to reach a tier, and the highest one wins. A value exactly on a
// bound stays below it: 100 per drop with 100 per second costs 1,000, but 101 per second makes it
// 10,000.
double BuyTokensDialog::GetTokenPrice(double oilPerDrop, double oilPerSecond) {
  if (oilPerDrop > 10'000 || oilPerSecond > 100'000) return 1'000'000;
  if (oilPerDrop > 1'000 || oilPerSecond > 10'000) return 100'000;
  if (oilPerDrop > 100 || oilPerSecond > 100) return 10'000;
  return 1'000;
}

void BuyTokensDialog::Start() {
  SimpleCountChooseDialog::Start();
  _sellTokenToggle->OnValueChanged.Add(this, &BuyTokensDialog::ToggleTokens);
  _maxButton->OnClick.Add(this, &BuyTokensDialog::ToggleTokens);
  // The price comes first because the limit of a purchase divides by it.
  CheckSilverBet();
  SimpleCountChooseDialog::ToggleTokens();
  ReportCasinoEvent({"action", CasinoEventType::open_token_change});
}

void BuyTokensDialog::CheckSilverBet() {
  _dollarPriceMultipliar = GetTokenPrice(MachineUtils::GetMachineExtraction(),
                                         static_cast<double>(PassiveExtractionUtils::GetPassiveExtraction()));
  _silverTokenMultipliar->SetArgs(TextUtils::FormatShort(_dollarPriceMultipliar));
}

bool BuyTokensDialog::IsSelling() const { return _sellTokenToggle->IsOn(); }

double BuyTokensDialog::Limit() const {
  if (IsSelling()) return CasinoUtils::GetTokensAmount();
  // Only whole tokens can be bought: 25,500 of money at a price of 10,000 allows 2.
  return std::floor(Context::Wallet().GetCounterValue(CounterType::MONEY) / _dollarPriceMultipliar);
}

void BuyTokensDialog::ToggleTokens() {
  // The toggle and the max button both lead here. A change of direction needs a new amount too, as
  // the tokens held say nothing about how many the money can buy.
  StopToast();
  ChooseMost();
}

void BuyTokensDialog::Plus() {
  // A purchase that the money cannot cover leaves the amount alone and says why: with 7 chosen, a
  // step of 1 and a limit of 7, 8 is too many.
  if (!IsSelling() && _currentBet + Step() > Limit()) return ShowToast("casino_no_money");
  SimpleCountChooseDialog::Plus();
}

void BuyTokensDialog::UpdateView() {
  const bool selling = IsSelling();
  _sellText->SetTerm(selling ? "casino_dialog_sell_token" : "casino_dialog_buy_token");
  _getText->SetTerm(selling ? "casino_get_currency" : "casino_for_currency");

  // The given side is what the player pays, tokens in a sale and money in a purchase. It is red
  // with a minus, though an amount of 0 gets no sign.
  const auto show = [this](Text& label, double amount, bool given) {
    label.SetText(Concat(given && amount > 0 ? "-" : "", TextUtils::FormatShort(amount)));
    label.SetColor(given ? _redColor : _greenColor);
  };
  show(*_chosenAmount, _currentBet, selling);
  show(*_moneyText, Price(), !selling);
}

void BuyTokensDialog::Confirm() {
  const bool selling = IsSelling();
  // The direction and the amount are copied because the shortfall dialog may run this later, when
  // this dialog may have changed or gone. That is also why the reference is tested before hiding.
  const Action completeDeal = Action::Unowned([dialog = Ref<Dialog>(this), selling, tokens = _currentBet] {
    CasinoUtils::AppendTokensAmount(selling ? -tokens : tokens);
    const auto deal = selling ? CasinoEventType::token_sell_deal : CasinoEventType::token_buy_deal;
    ReportCasinoEvent({"action", CasinoEventType::open_token_change, deal, tokens});
    Context::Analytics().SendEvent(AmplitudeEventsKeys::bar_tokens_trade, {{AmplitudeParameter::result, deal}});
    if (dialog) dialog->Hide();
  });
  // The shortfall dialog takes the payment itself.
  if (!selling && !PurchaseUtils::CheckMoneyAndShowDialogIfNeed(Price(), completeDeal)) return;
  // At a price of 10,000, selling 3 tokens adds 30,000 and buying 3 takes as much away.
  Context::Wallet().AppendCounterValue(CounterType::MONEY, selling ? Price() : -Price(), 0, kSource);
  completeDeal();
}

void OilDialogsContainer::ShowBuyTokensDialog() {
  Open<BuyTokensDialog>("dialogs/Casino/buy_tokens_dialog");
  Context::Analytics().SendEvent(AmplitudeEventsKeys::ui_tokens_show);
}

}  // namespace Korvane::Gushmore
