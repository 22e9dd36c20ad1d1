#pragma once

#include "engine/base/callback.h"

namespace Korvane::Gushmore {

struct LocationUpgrade;
struct MachineUpgrade;

/// Buys one upgrade, at once or by way of a shortfall dialog.
///
/// `onBought` follows the purchase. `onLeave` runs when a player short of money goes to the shop instead.
class UpgradePurchase final {
 public:
  /// Does nothing for an upgrade that is locked or sold out.
  static void Buy(const LocationUpgrade& upgrade, const Action& onBought, const Action& onLeave);
  static void Buy(const MachineUpgrade& upgrade, const Action& onBought, const Action& onLeave);
};

}  // namespace Korvane::Gushmore
