#pragma once

#include "engine/scene/component.h"

namespace Korvane::Gushmore {

class Button;

/// Passes the clicks of one button on to another.
class CustomButton final : public Component {
 public:
  void Declare(Fields& fields) override;

 private:
  void Start() override;

  Ref<Button> _mainButton;
  Ref<Button> _buttonToPress;
};

}  // namespace Korvane::Gushmore
