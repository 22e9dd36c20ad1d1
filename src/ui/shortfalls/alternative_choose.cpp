/*
 * Lets the player settle a shortfall by either of two buttons, each of which runs its own action
 * and closes the dialog. `Setup` has to supply both actions before a button is pressed, as they
 * are called unchecked.
 */
#include "ui/shortfalls/alternative_choose.h"

#include <utility>

#include "core/boot/context.h"
#include "core/grants/purchase_utils.h"
#include "core/wallet/counter_manager.h"
#include "engine/text/text.h"
#include "engine/widgets/button.h"

namespace Korvane::Gushmore {
namespace {

constexpr double kPrice = 7;

}  // namespace

GUSHMORE_COMPONENT(AlternativeChoose);

void AlternativeChoose::Declare(Fields& fields) {
  fields("watch", _watch)("pay", _pay)("price", _price)("unaffordableColor", _unaffordableColor);
}

void AlternativeChoose::Setup(Action show, Action payed) {
  _show = std::move(show);
  _payed = std::move(payed);
}

void AlternativeChoose::Start() {
  Dialog::Start();
  _price->SetText(ToText(kPrice));
  // Only a hint: the pay button stays usable, and `Pay` checks the balance again.
  if (Context::Wallet().GetCounterValue(CounterType::DIAMONDS) < kPrice) _price->SetColor(_unaffordableColor);
  _watch->OnClick.Add(this, &AlternativeChoose::Watch);
  _pay->OnClick.Add(this, &AlternativeChoose::Pay);
}

void AlternativeChoose::Watch() {
  _show();
  Hide();
}

void AlternativeChoose::Pay() {
  // When diamonds are short this dialog stays open and nothing is charged, so the player can still
  // choose the advert.
  if (!PurchaseUtils::CheckDiamondsAndShowDialogIfNeed(kPrice)) return;
  Context::Wallet().AppendCounterValue(CounterType::DIAMONDS, -kPrice, 0, "bank_sell_diamonds");
  _payed();
  Hide();
}

}  // namespace Korvane::Gushmore
