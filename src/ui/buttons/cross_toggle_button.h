#pragma once

#include "ui/buttons/toggle_button.h"

namespace Korvane::Gushmore {

/// A toggle that is crossed out while it is off.
class CrossToggleButton final : public ToggleButton {
 public:
  void Declare(Fields& fields) override { fields("crossObject", _crossObject); }

 private:
  void UpdateState() override { _crossObject->SetActive(!IsChecked()); }

  Ref<Object> _crossObject;
};

}  // namespace Korvane::Gushmore
