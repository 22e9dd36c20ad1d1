#pragma once

#include "engine/scene/component.h"

namespace Korvane::Gushmore {

/// The back key: closes the top dialog, or else goes home, or else asks whether to leave the game.
class NativeButtons final : public Component {
 public:
  static void HandleNativeInput();
  static void ShowExitDialog();

 private:
  void FixedUpdate() override;
};

}  // namespace Korvane::Gushmore
