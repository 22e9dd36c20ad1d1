#include "platform/store/desktop_store.h"

#include <utility>

namespace Korvane::Gushmore {

void DesktopStore::Purchase(StoreProduct product, std::function<void(StoreResult)> done) {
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
