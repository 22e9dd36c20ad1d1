#include <algorithm>

#include "core/analytics/amplitude_event_sender.h"
#include "core/boot/context.h"
#include "core/grants/game_balance_utils.h"
#include "core/grants/purchase_utils.h"
#include "core/text/text_utils.h"
#include "core/wallet/counter_manager.h"
#include "engine/text/text.h"
#include "ui/choosers/simple_count_choose_dialog.h"
#include "ui/dialogs/oil_dialogs_container.h"

namespace Korvane::Gushmore {

/// Turns a chosen number of diamonds into money.
class SellDiamondsDialog final : public SimpleCountChooseDialog {
 public:
  void Declare(Fields& fields) override {
    SimpleCountChooseDialog::Declare(fields);
    fields("resultText", _resultText)("diamondsPriceText", _diamondsPriceText);
  }

 private:
  static constexpr const char* kSource = "bank_sell_diamonds";

  void Start() override {
    SimpleCountChooseDialog::Start();
    _currentBet = Limit();
    _diamondsPriceText->SetText(TextUtils::FormatLong(GameBalanceUtils::GetDiamondPrice()));
    UpdateView();
    Context::Analytics().SendEvent(AmplitudeEventsKeys::ui_diamond_sell_show);
  }

  double Limit() const override { return std::max(0.0, Context::Wallet().GetCounterValue(CounterType::DIAMONDS)); }

  void UpdateView() override {
    _chosenAmount->SetText((_currentBet > 0 ? "-" : "") + TextUtils::FormatShort(_currentBet));
    _resultText->SetText("+" + TextUtils::FormatShort(Proceeds()));
  }

  void Confirm() override {
    if (!PurchaseUtils::CheckDiamondsAndShowDialogIfNeed(_currentBet, {this, &SellDiamondsDialog::Hide})) return;
    Context::Wallet().AppendCounterValue(CounterType::DIAMONDS, -_currentBet, 0, kSource);
    Context::Wallet().AppendCounterValue(CounterType::MONEY, Proceeds(), 0, kSource);
    Context::Analytics().SendEvent(AmplitudeEventsKeys::ui_diamondSell_show);
    Hide();
  }

  double Proceeds() const { return _currentBet * GameBalanceUtils::GetDiamondPrice(); }

  Ref<Text> _resultText;
  Ref<Text> _diamondsPriceText;
};

GUSHMORE_COMPONENT(SellDiamondsDialog);

void OilDialogsContainer::ShowBankSellDiamondsDialog() {
  Open<SellDiamondsDialog>("dialogs/Bank/sel_diamondsl_dialog");
}

}  // namespace Korvane::Gushmore
