#pragma once

#include "progression/constructor/constructor_flipper.h"
#include "ui/dialogs/dialog.h"

namespace Korvane::Gushmore {

class ConstructorItemViewSetup;
class ForgeContent;

/// Lets the player choose the part that the smith makes next.
class ForgeDialog final : public Dialog {
 public:
  void Declare(Fields& fields) override;
  void Setup(int index);
  /// Refused, and nothing charged, while another job runs or waits to be picked up.
  void StartCreateDetail();

 private:
  void Start() override;

  Ref<Button> _startCreateDetail;
  Ref<Button> _buttonLeft;
  Ref<Button> _buttonRight;
  Ref<Text> _machineType;
  Ref<Text> _count;
  Ref<ConstructorItemViewSetup> _constructorItemViewSetup;
  Ref<ForgeContent> _forgeContent;
  ConstructorFlipper _constructorFlipper;
};

}  // namespace Korvane::Gushmore
