#pragma once

#include "engine/render/sprite.h"
#include "locations/bank/oil_deal.h"
#include "ui/dialogs/dialog.h"

namespace Korvane::Gushmore {

class Image;

/// Sells all the player's oil at one rate, which videos double and triple, or turns the rate into a contract.
class SellOilDialog final : public Dialog {
 public:
  using ApplyHandler = OilDeal::ApplyHandler;

  void Declare(Fields& fields) override;

  void Setup(int rate, double maxCount, ApplyHandler applyHandler);
  Ref<Button> GetContractButton() const { return _contract; }
  /// Applies the next multiplier, as a video does.
  void WithoutVideo();

 private:
  void Start() override;
  void ShowAsFirstDeal();
  void Multiply(bool addAdsCount);
  void UpdateView();
  void ViewVideo();
  void OnDealConfirm();
  void OnContractClicked();

  Ref<Text> _sellPriceText;
  Ref<Text> _oilAmountText;
  Ref<Text> _incomeAmountText;
  Ref<Text> _incomeBonusText;
  Color _yellowColor;
  Color _redColor;
  Ref<Button> _okButton;
  /// Stands in the OK button's place until it appears.
  Ref<Object> _okWait;
  Ref<Button> _x2Button;
  Ref<Button> _x3Button;
  Ref<Button> _contract;
  Ref<Object> _contractVideoMark;
  Ref<Object> _x2Icon;
  Ref<Object> _x3Icon;
  float _buttonDelay = 2;
  Ref<Image> _dollarIcon;
  Sprite _dollarX2;
  Sprite _dollarX3;

  OilDeal _deal;
};

}  // namespace Korvane::Gushmore
