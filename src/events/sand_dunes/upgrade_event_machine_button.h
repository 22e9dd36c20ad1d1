#pragma once

#include "engine/animation/tween.h"
#include "engine/text/text.h"
#include "engine/widgets/button.h"

namespace Korvane::Gushmore {

/// Sells the event machine's next level, and pulses while the player can afford it.
class UpgradeEventMachineButton final : public Component {
 public:
  void Declare(Fields& fields) override;

  void Init();
  void UpdateView();
  void TryPurchaseUpgrade() const;
  Button& GetButton() const { return *_targetButton; }

 private:
  void UpdatePriceView();
  void ShowMaxView();
  void SetCalling(bool calling);

  Ref<Button> _targetButton;
  Ref<Text> _levelText;
  Ref<Text> _priceText;
  /// Holds both texts; `_maxView` takes its place.
  Ref<Object> _offerView;
  Ref<Object> _maxView;
  Ref<Object> _signIcon;
  Color _canPurchaseColor;
  Color _cannotPurchaseColor;

  Tween _pulse;
  Tween _blink;
};

}  // namespace Korvane::Gushmore
