#pragma once

#include "ui/dialogs/dialog.h"

namespace Korvane::Gushmore {

/// The base of the dialogs that choose an amount with plus and minus, in steps of its leading digit.
class SimpleCountChooseDialog : public Dialog {
 public:
  void Declare(Fields& fields) override;

  /// 1,500 becomes 500, and 500 becomes 400.
  void Minus();
  /// Where a whole step would pass the limit, adds each smaller power of ten that still fits.
  virtual void Plus();
  /// Starts the choice afresh; here that is from 0.
  virtual void ToggleTokens();

 protected:
  /// Binds the buttons that the template has.
  void Start() override;

  /// The most that can be chosen.
  virtual double Limit() const = 0;
  /// The yes button.
  virtual void Confirm() = 0;
  virtual void UpdateView();
  /// Proposes the largest whole amount within the limit.
  void ChooseMost();
  /// 1 up to 9, 10 up to 99, and so on.
  double Step() const;

  Ref<Text> _chosenAmount;
  double _currentBet = 0;

 private:
  Ref<Button> _plusButton;
  Ref<Button> _minusButton;
  Ref<Button> _yesButton;
  Ref<Button> _noButton;
};

}  // namespace Korvane::Gushmore
