/*
 * Carries out the purchase of an upgrade, from the price check to the raised count. Each purchase
 * becomes an `Order` whose price is fixed at the tap. The currency then decides how it is paid: at
 * once from the wallet, or through a dialog that finishes the order later. Delivery raises the
 * count first and then calls `onBought`.
 */
#include "extraction/upgrades_dialog/upgrade_purchase.h"

#include <stdexcept>
#include <string>

#include "core/audio/play_sound.h"
#include "core/boot/context.h"
#include "core/grants/purchase_utils.h"
#include "core/wallet/counter_manager.h"
#include "extraction/upgrades/location_upgrade_utils.h"
#include "extraction/upgrades/machine_upgrade_utils.h"
#include "ui/dialogs/oil_dialogs_container.h"

namespace Korvane::Gushmore {
namespace {

/// One purchase under way. It holds values only, so that what has been paid for arrives even if the list has closed.
struct Order {
  double price;
  std::string source;
  Action deliver;

  // `amount` is positive and is taken off the wallet; `source` is the name of the upgrade.
  void Charge(CounterType currency, double amount) const {
    Context::Wallet().AppendCounterValue(currency, -amount, 0, source);
  }

  void Complete() const {
    PlaySound("buy", 0.4F);
    deliver();
  }

  void PayInFull(CounterType currency) const {
    Charge(currency, price);
    Complete();
  }
};

void PayMoney(const Order& order, const Action& onLeave) {
  // Completes the order without charging money, unlike `PayInFull` below. The order is captured by
  // copy, because the local one is gone by the time a dialog answers.
  const Action paidWithDiamonds = Action::Unowned([order] { order.Complete(); });
  if (PurchaseUtils::CheckMoneyAndShowDialogIfNeed(order.price, paidWithDiamonds, onLeave))
    order.PayInFull(CounterType::MONEY);
}

void PayDiamonds(const Order& order) {
  if (PurchaseUtils::CheckDiamondsAndShowDialogIfNeed(order.price)) order.PayInFull(CounterType::DIAMONDS);
}

// Uses rubies first. With a price of 50 and 30 rubies, the dialog asks for the missing 20, and 30
// rubies are charged when its action runs. Nothing is taken before that.
void PayRubies(const Order& order) {
  const double rubies = Context::Wallet().GetCounterValue(CounterType::RUBIES);
  if (rubies >= order.price) return order.PayInFull(CounterType::RUBIES);

  // The dialog takes the difference in diamonds, or leads on to the shop when there are too few.
  Dialogs().ShowNoRubiesDialog(order.price - rubies, Action::Unowned([order, rubies] {
                                 order.Charge(CounterType::RUBIES, rubies);
                                 order.deliver();
                               }));
}

template <class Utils, class Upgrade>
Order OrderOf(const Upgrade& upgrade, const Action& onBought) {
  // Captures the type by value, so the order does not depend on the `upgrade` reference. The count
  // is raised before `onBought`, so that a refresh made there reads the new count and price.
  return {Utils::GetPrice(upgrade), EnumName(upgrade.type), Action::Unowned([type = upgrade.type, onBought] {
            Utils::AppendUpgrades(type, 1);
            onBought();
          })};
}

}  // namespace

void UpgradePurchase::Buy(const LocationUpgrade& upgrade, const Action& onBought, const Action& onLeave) {
  // Needed because a locked row still passes its taps on, and a one-time upgrade must not be
  // bought twice.
  if (!LocationUpgradeUtils::IsUnlocked(upgrade) || !LocationUpgradeUtils::CanBuy(upgrade)) return;
  const Order order = OrderOf<LocationUpgradeUtils>(upgrade, onBought);
  switch (upgrade.priceType) {
    case PriceType::MONEY:
    case PriceType::MONEY_BY_DIAMOND_PRICE:
      return PayMoney(order, onLeave);
    case PriceType::DIAMONDS:
      return PayDiamonds(order);
    case PriceType::DIAMONDS_RUBIN:
      return PayRubies(order);
    default:
      throw std::out_of_range(EnumName(upgrade.priceType));
  }
}

// Pump upgrades have no lock or purchase limit to check here, and money is their only currency.
void UpgradePurchase::Buy(const MachineUpgrade& upgrade, const Action& onBought, const Action& onLeave) {
  PayMoney(OrderOf<MachineUpgradeUtils>(upgrade, onBought), onLeave);
}

}  // namespace Korvane::Gushmore
