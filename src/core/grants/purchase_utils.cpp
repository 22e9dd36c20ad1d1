/*
 * Compares wallet balances with a price and, on a shortfall, opens the matching dialog with the
 * caller's callbacks. Toys are counted by the holiday helper instead and open nothing. PayChips
 * alone goes on to spend: it runs the chips check, then deducts the chips, with a dialog in
 * between when diamonds must cover a part.
 */
#include "core/grants/purchase_utils.h"

#include <algorithm>
#include <utility>

#include "core/boot/in_game_services_handler.h"
#include "core/wallet/counter_manager.h"
#include "events/holidays/holiday_utils.h"
#include "ui/dialogs/oil_dialogs_container.h"

namespace Korvane::Gushmore {
namespace {

double Balance(CounterType type) { return Context::Wallet().GetCounterValue(type); }

OilDialogsContainer& Catalogue() { return *InGameServicesHandler::Instance().OilDialogsContainer(); }

}  // namespace

bool PurchaseUtils::CheckMoneyAndShowDialogIfNeed(double moneyRequired, Action onPositive, Action onNegative) {
  if (Balance(CounterType::MONEY) >= moneyRequired) return true;
  Catalogue().ShowNoMoneyDialog(moneyRequired, std::move(onPositive), std::move(onNegative));
  return false;
}

bool PurchaseUtils::CheckDiamondsAndShowDialogIfNeed(double diamondsRequired, Action onPositive) {
  if (Balance(CounterType::DIAMONDS) >= diamondsRequired) return true;
  Catalogue().ShowNoDiamondsDialog(std::move(onPositive));
  return false;
}

// With 30 rubies, 50 diamonds and 100 required, 80 falls short and the dialog is given 70, the
// part left for diamonds once the rubies are used.
bool PurchaseUtils::CheckDiamondsRubinAndShowDialogIfNeed(double diamondsRequired, Action onPositive) {
  const double rubies = Balance(CounterType::RUBIES);
  if (Balance(CounterType::DIAMONDS) + rubies >= diamondsRequired) return true;
  Catalogue().ShowNoRubiesDialog(diamondsRequired - rubies, std::move(onPositive));
  return false;
}

bool PurchaseUtils::CheckChipsAndShowDialogIfNeed(double chipsRequired, Action onPositive, Action onNegative) {
  if (Balance(CounterType::DIAMONDS) + Balance(CounterType::LABORATORY_VALUES) >= chipsRequired) return true;
  Catalogue().ShowNoChipsDialog(chipsRequired, std::move(onPositive), std::move(onNegative));
  return false;
}

// True means that the price can be met, not that it has been paid: the dialog may still be open.
// With 30 chips, 80 diamonds and a price of 100, the dialog is given 70, and `pay` takes the 30
// chips.
bool PurchaseUtils::PayChips(double price, const std::string& source, const Action& onPaid) {
  if (!CheckChipsAndShowDialogIfNeed(price)) return false;
  const double chips = std::min(Balance(CounterType::LABORATORY_VALUES), price);
  // Captures copies, because the dialog can run this after PayChips has returned and its reference
  // parameters are gone.
  const Action pay = Action::Unowned([chips, source, onPaid] {
    Context::Wallet().AppendCounterValue(CounterType::LABORATORY_VALUES, -chips, 0, source);
    onPaid();
  });
  chips < price ? Catalogue().ShowNoChipsDialog(price - chips, pay, nullptr) : pay();
  return true;
}

bool PurchaseUtils::CheckToysAndShowDialogIfNeed(double toysRequired) {
  return static_cast<double>(HolidayUtils::GetHolidayValueCount(HolidayType::CHRISTMAS)) >= toysRequired;
}

}  // namespace Korvane::Gushmore
