/*
 * Answers purchases without charging: a closed store shows a notice, a sandbox lets the player
 * confirm or cancel. Either way the result reaches `done` through the frame queue.
 */
#include "platform/store/desktop_store.h"

#include <utility>

#include "engine/base/log.h"

namespace Korvane::Gushmore {

bool DesktopStore::IsSandbox(std::string_view setting) {
  if (setting == "sandbox") return true;
  if (setting != "none") {
    Log::Warning(
        R"(The setting "store" is {}, which it does not take: it takes "none" or "sandbox". The store is closed)",
        Log::Quoted(setting));
  }
  return false;
}

void DesktopStore::Purchase(StoreProduct product, std::function<void(StoreResult)> done) {
  // Copied into the card's handler, which outlives this call; the store must therefore outlive an
  // open purchase card.
  const auto finish = [this, done = std::move(done)](StoreResult result) {
    _queue.Post([done, result] { done(result); });
  };
  if (!_sandbox) {
    _screens.ShowNotice(SystemNotice::StoreUnavailable);
    finish(StoreResult::Unavailable);
    return;
  }
  _screens.ShowPurchase(
      product, [finish](bool confirmed) { finish(confirmed ? StoreResult::Purchased : StoreResult::Cancelled); });
}

}  // namespace Korvane::Gushmore
