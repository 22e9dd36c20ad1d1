/*
 * Draws the parts shared by both kinds of upgrade row and handles the tap on the buy button. A
 * derived `Setup` calls `Bind` and then the `Show` methods, with `ShowLocked` after `ShowPrice`. A
 * tap is reported through the derived `ReportTap` and then passed to the bound action.
 */
#include "extraction/upgrades_dialog/upgrade_item_view.h"

#include <stdexcept>
#include <utility>

#include "core/boot/context.h"
#include "core/wallet/counter_manager.h"
#include "engine/base/numbers.h"
#include "engine/text/text.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "extraction/upgrades/upgrade_info_setup.h"
#include "ui/kit/price_button.h"

namespace Korvane::Gushmore {
namespace {

// Tells how much the player can spend in a currency. `DIAMONDS_RUBIN` counts both balances, since
// diamonds can cover missing rubies: 30 rubies and 20 diamonds are enough for a price of 50. A
// currency that is not listed throws.
double Means(PriceType currency) {
  const CounterManager& wallet = Context::Wallet();
  switch (currency) {
    case PriceType::MONEY:
    case PriceType::MONEY_BY_DIAMOND_PRICE:
      return wallet.GetCounterValue(CounterType::MONEY);
    case PriceType::DIAMONDS:
      return wallet.GetCounterValue(CounterType::DIAMONDS);
    case PriceType::DIAMONDS_RUBIN:
      return wallet.GetCounterValue(CounterType::RUBIES) + wallet.GetCounterValue(CounterType::DIAMONDS);
    default:
      throw std::out_of_range(EnumName(currency));
  }
}

}  // namespace

void UpgradeItemView::Declare(Fields& fields) {
  fields("icon", _icon)("bigIcon", _bigIcon)("title", _title)("description", _description);
  fields("countTag", _countTag)("count", _count);
  fields("status", _status)("boughtSprite", _boughtSprite)("notBoughtSprite", _notBoughtSprite);
  fields("buy", _buy)("buyLabel", _buyLabel)("price", _price)("lock", _lock);
  fields("enoughColor", _enoughColor)("notEnoughColor", _notEnoughColor);
}

Button& UpgradeItemView::GetButton() const { return _buy->GetButton(); }

void UpgradeItemView::Awake() {
  // Without a bound action a tap does nothing and is not reported.
  GetButton().OnClick.Add(this, [this] {
    if (!_onBuy) return;
    // Reported before buying, because the derived rows read the count as it was before the
    // purchase.
    ReportTap(_position + 1);
    _onBuy();
  });
}

void UpgradeItemView::Bind(int position, Action onBuy) {
  _position = position;
  _onBuy = std::move(onBuy);
}

void UpgradeItemView::ShowInfo(const UpgradeInfoSetup& info) {
  // Exactly one of the two pictures is active, depending on whether there is a description.
  const bool described = !info.descriptionKey.empty();
  _icon->SetActive(described);
  _bigIcon->SetActive(!described);
  (described ? _icon : _bigIcon)->SetSprite(info.icon);
  _title->SetTerm(info.nameKey);
  _description->SetActive(described);
  if (described) _description->SetTerm(info.descriptionKey);
}

void UpgradeItemView::ShowCount(std::int64_t count, bool reusable) {
  // The number and the status sprite exclude each other. A reusable upgrade with 3 purchases shows
  // the number; a one-time upgrade, or a count of 0, shows the status.
  const bool counted = reusable && count > 0;
  _countTag->SetActive(counted);
  _count->SetArgs(count);
  _status->SetActive(!counted);
  _status->SetSprite(count > 0 ? _boughtSprite : _notBoughtSprite);
}

void UpgradeItemView::ShowPrice(PriceType currency, double price) {
  // Compares with the unrounded price; only the button's figure is rounded.
  const bool enough = Means(currency) >= price;
  _buy->SetPrice(currency, RoundToEven(price));
  _buy->SetAffordable(enough);
  _price->SetColor(enough ? _enoughColor : _notEnoughColor);
}

void UpgradeItemView::ShowLocked(bool locked) {
  // A locked button looks and feels dead, but its taps are still reported.
  if (locked) _buy->SetAffordable(false);
  // The button stays active while locked, so `OnClick` still fires; `UpgradePurchase::Buy` turns a
  // locked location upgrade away. Each setting is written for both states, so unlocking restores
  // the row.
  GetButton().SetPressEffect(!locked);
  GetButton().SetSilent(locked);
  _buyLabel->SetTerm(locked ? "state_locked" : "prem_purchases_dialog_buy");
  _lock->SetActive(locked);
}

}  // namespace Korvane::Gushmore
