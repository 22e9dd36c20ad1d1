/*
 * Keeps one owed ruby as an action that both this view and the dialog around it can run.
 */
#include "progression/constructor/existing_item_view.h"

#include "core/boot/context.h"
#include "core/rewards/owed_rewards.h"
#include "core/wallet/counter_manager.h"
#include "engine/content/registry.h"

namespace Korvane::Gushmore {

GUSHMORE_COMPONENT(ExistingItemView);

Action ExistingItemView::OweRuby() {
  _payRuby = OwedRewards::Owe([] { Context::Wallet().AppendCounterValue(CounterType::RUBIES, 1, 0, "existing_item"); });
  return _payRuby;
}

// OweRuby must have run before; the ruby is paid ahead of the owner's closing action.
void ExistingItemView::Hide() {
  _payRuby();
  _hideAction();
}

}  // namespace Korvane::Gushmore
