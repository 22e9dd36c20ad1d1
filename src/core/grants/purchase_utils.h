#pragma once

#include "engine/base/callback.h"

namespace Korvane::Gushmore {

/// The checks before spending. None charges anything: each either passes, or opens its shortfall dialog and fails.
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
  /// Opens no dialog.
  static bool CheckToysAndShowDialogIfNeed(double toysRequired);
};

}  // namespace Korvane::Gushmore
