#pragma once

#include "progression/constructor/constructor_flipper.h"
#include "progression/constructor/constructor_type.h"
#include "ui/dialogs/dialog.h"

namespace Korvane::Gushmore {

class ConstructorItemView;

/// Shows the parts collected for each pump, and crafts the pump from a full set.
class ConstructorDialog final : public Dialog {
 public:
  void Declare(Fields& fields) override;
  void Setup(int index);
  /// A set whose pump is owned already pays rubies instead, once.
  void CraftMachine();

 private:
  void Start() override;
  void UpdateButtonVisibility();

  Ref<Button> _buttonLeft;
  Ref<Button> _buttonRight;
  Ref<Button> _applyButton;
  Ref<Text> _hint;
  Ref<ConstructorItemView> _item;
  ConstructorFlipper _constructorFlipper;
  ConstructorType _current{};
};

}  // namespace Korvane::Gushmore
