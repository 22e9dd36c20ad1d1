#pragma once

#include "ui/dialogs/dialog.h"

namespace Korvane::Gushmore {

/// The base of dialogs whose amount is chosen with plus and minus, in steps that are powers of ten.
class SimpleCountChooseDialog : public Dialog {
 public:
  void Declare(Fields& fields) override;

  /// Starts from all the player's tokens.
  void Setup();

  /// 1 up to 9, 10 up to 99, and so on.
  static double StepOf(double amount);
  /// One step more, or where that passes the limit, each smaller power of ten that still fits.
  static double StepUp(double amount, double limit);
  /// How many units at this price the currency buys.
  static double GetMaxBetAmount(double currency, double multiplier);

 protected:
  /// Binds every button but `_yesButton`, which is the derived dialog's.
  void Start() override;

  /// Up to the player's tokens.
  virtual void Plus();
  void Minus();
  /// Returns to the amount that the dialog proposes.
  virtual void ToggleTokens() { SetAmount(0); }
  virtual void UpdateView();
  void SetAmount(double amount);

  Ref<Button> _yesButton;
  Ref<Text> _chosedAmount;
  Color _redColor;
  Color _greenColor;
  double _currentBet = 0;

 private:
  Ref<Button> _plusButton;
  Ref<Button> _minusButton;
  Ref<Button> _noButton;
  Ref<Button> _proposeButton;
};

}  // namespace Korvane::Gushmore
