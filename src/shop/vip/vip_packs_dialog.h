#pragma once

#include "engine/animation/tween.h"
#include "ui/dialogs/dialog.h"

namespace Korvane::Gushmore {

class SwitcherPacks;

/// Leafs through the three kits, and flips up a card that lists everything in one.
class VipPacksDialog final : public Dialog {
 public:
  void Declare(Fields& fields) override;

 private:
  void Start() override;
  void OpenCard();
  void CloseCard();
  void FillCard();
  /// Turns the card about its upright axis while it grows or shrinks.
  Tween Flip(float toDegrees, float toScale);

  Ref<SwitcherPacks> _switcher;
  Ref<Button> _info;
  Ref<Object> _infoList;
  Ref<Text> _packTitle;
  Ref<Text> _cost;
  Ref<Text> _infoText;
  Ref<Button> _buy;
  Ref<Button> _back;

  float _cardDegrees = 0;
  float _cardScale = 0;
  Tween _flip;
};

}  // namespace Korvane::Gushmore
