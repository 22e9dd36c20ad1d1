#pragma once

#include "engine/base/event.h"
#include "engine/scene/component.h"

namespace Korvane::Gushmore {

/// An on/off state that each click of its object's `Button` flips.
class ToggleButton : public Component {
 public:
  /// Raised at every set, changed or not.
  Event<bool> OnCheckChanged;

  bool IsChecked() const { return _isChecked; }
  void SetIsChecked(bool checked);

 private:
  virtual void UpdateState() = 0;

  void Start() override;

  bool _isChecked = false;
};

}  // namespace Korvane::Gushmore
