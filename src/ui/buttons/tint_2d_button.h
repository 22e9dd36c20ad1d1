#pragma once

#include "ui/buttons/world_button.h"

namespace Korvane::Gushmore {

/// A picture in the scene that takes another colour while it is pressed.
class Tint2DButton final : public WorldButton {
 public:
  void Declare(Fields& fields) override { fields("pressedColor", _pressedColor); }

  Color PressedColor() const { return _pressedColor; }
  void SetPressedColor(Color color);
  Color NormalColor() const { return _normalColor; }
  void SetNormalColor(Color color);

 private:
  void Awake() override;
  void OnPressedChanged() override { ShowState(); }
  void ShowState();

  Color _pressedColor;
  Color _normalColor;
};

}  // namespace Korvane::Gushmore
