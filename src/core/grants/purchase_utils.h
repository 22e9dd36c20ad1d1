#pragma once

#include <string>

#include "engine/base/callback.h"

namespace Korvane::Gushmore {

/// The checks before spending. No check charges anything: each either passes, or opens its shortfall dialog and fails.
///
/// A dialog that makes up the difference takes the payment itself and then calls `onPositive`.
class PurchaseUtils final {
 public:
  static bool CheckMoneyAndShowDialogIfNeed(double moneyRequired, Action onPositive = nullptr,
                                            Action onNegative = nullptr);
  static bool CheckDiamondsAndShowDialogIfNeed(double diamondsRequired, Action onPositive = nullptr);
  /// Passes when rubies and diamonds together are enough.
  static bool CheckDiamondsRubinAndShowDialogIfNeed(double diamondsRequired, Action onPositive = nullptr);
  /// Passes when chips and diamonds together are enough.
  static bool CheckChipsAndShowDialogIfNeed(double chipsRequired, Action onPositive = nullptr,
                                            Action onNegative = nullptr);
  /// Takes the chips and calls `onPaid`, at once or when the player agrees to make up the rest in diamonds. False when
  /// even the diamonds are too few.
  static bool PayChips(double price, const std::string& source, const Action& onPaid);
  /// Opens no dialog.
  static bool CheckToysAndShowDialogIfNeed(double toysRequired);
};

}  // namespace Korvane::Gushmore
