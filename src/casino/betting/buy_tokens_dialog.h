#pragma once

#include "ui/choosers/simple_count_choose_dialog.h"

namespace Korvane::Gushmore {

class Toggle;

/// Buys and sells tokens for money, at one price that suits the size of the player's business.
class BuyTokensDialog final : public SimpleCountChooseDialog {
 public:
  void Declare(Fields& fields) override;

  static double GetTokenPrice(double oilPerDrop, double oilPerSecond);

  void Plus() override;
  /// Proposes the most that can be bought or sold.
  void ToggleTokens() override;

 private:
  void Start() override;
  double Limit() const override;
  void Confirm() override;
  void UpdateView() override;

  void CheckSilverBet();
  bool IsSelling() const;
  double Price() const { return _currentBet * _dollarPriceMultipliar; }

  Ref<Toggle> _sellTokenToggle;
  Ref<Button> _maxButton;
  Ref<Text> _sellText;
  Ref<Text> _getText;
  Ref<Text> _moneyText;
  Ref<Text> _silverTokenMultipliar;
  Color _redColor;
  Color _greenColor;

  double _dollarPriceMultipliar = 1000;
};

}  // namespace Korvane::Gushmore
