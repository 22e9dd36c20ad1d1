#pragma once

#include "ui/dialogs/dialog.h"

namespace Korvane::Gushmore {

/// Offers to make up missing money with diamonds, or leads to the shop when those are short too.
class NoMoneyDialog final : public Dialog {
 public:
  void Declare(Fields& fields) override;

  /// `moneyNeed` is the full price, all of which has been charged when `onPositive` runs. True when it can be paid.
  bool Setup(double moneyNeed, Action onPositive, Action onNegative);

 private:
  void SetupView(bool enough);
  void Pay();
  void GoToShop();

  Ref<Button> _okButton;
  Ref<Button> _premShopButton;
  Ref<Text> _redMessage;
  Ref<Text> _whiteMessage;
  Ref<Text> _diamondsAmount;

  double _diamondsLeft = 0;
  /// Negative when the diamonds are worth more than the price: the player gets change.
  double _moneySpend = 0;
  Action _onPositiveClicked;
  Action _onNegativeClicked;
};

}  // namespace Korvane::Gushmore
