#pragma once

#include <functional>
#include <string>

namespace Korvane::Gushmore {

/// Something sold for real money. The title and the price are shown to the player as they stand.
struct StoreProduct {
  std::string id;
  std::string title;
  std::string price;
};

enum class StoreResult { Purchased, Cancelled, Unavailable };

/// Sells things for real money.
class AppStore {
 public:
  virtual ~AppStore() = default;

  virtual bool IsAvailable() const = 0;
  /// Calls `done` exactly once. A store that is not available tells the player so itself.
  virtual void Purchase(StoreProduct product, std::function<void(StoreResult)> done) = 0;
};

}  // namespace Korvane::Gushmore
