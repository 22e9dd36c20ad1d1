#pragma once

#include "engine/text/text.h"
#include "engine/widgets/button.h"
#include "ui/dialogs/dialog.h"

namespace Korvane::Gushmore {

/// Tells what a reset costs and the multiplier it brings, and asks whether to go ahead.
class ProgressResetDialog final : public Dialog {
 public:
  void Declare(Fields& fields) override;

  void Setup(Action onApplyClicked);
  void Apply();

 private:
  void Awake() override;

  Ref<Button> _yesButton;
  Ref<Button> _noButton;
  Ref<Text> _currentMultiplier;
  Ref<Text> _nextMultiplier;
  Action _onApplyClicked;
};

}  // namespace Korvane::Gushmore
