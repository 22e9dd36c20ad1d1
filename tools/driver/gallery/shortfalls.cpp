/*
 * Registers the dialogs shown when the player is short of money, diamonds, rubies or chips, and
 * the one that offers an alternative.
 */
#include "core/boot/context.h"
#include "core/grants/game_balance_utils.h"
#include "core/wallet/counter_manager.h"
#include "driver/gallery.h"
#include "ui/dialogs/oil_dialogs_container.h"
#include "ui/shortfalls/alternative_choose.h"

namespace Korvane::Gushmore {
namespace {

// Asks for more than the wallet holds by the value of the given diamonds, so the gap is the same
// for any balance. With 500 money and a diamond price of 100, 12 diamonds ask for 1700 and leave
// 1200 missing.
void LackMoneyWorth(double diamonds) {
  const double money = Context::Wallet().GetCounterValue(CounterType::MONEY);
  Dialogs().ShowNoMoneyDialog(money + diamonds * GameBalanceUtils::GetDiamondPrice(), nullptr, nullptr);
}

const bool kShortfalls[] = {
    Gallery::Add({.name = "shortfall_money", .open = [](Driver&) { LackMoneyWorth(12); }}),
    Gallery::Add({.name = "shortfall_money_and_diamonds", .open = [](Driver&) { LackMoneyWorth(1e9); }}),
    Gallery::Add({.name = "shortfall_diamonds", .open = [](Driver&) { Dialogs().ShowNoDiamondsDialog(nullptr); }}),
    Gallery::Add({.name = "shortfall_rubies", .open = [](Driver&) { Dialogs().ShowNoRubiesDialog(35, nullptr); }}),
    Gallery::Add({.name = "shortfall_chips", .open = [](Driver&) { Dialogs().ShowNoChipsDialog(1200, {}, {}); }}),
    Gallery::Add({.name = "shortfall_alternative",
                  .open = [](Driver&) { Dialogs().Open<AlternativeChoose>("dialogs/alternative_choose"); }}),
};

}  // namespace
}  // namespace Korvane::Gushmore
