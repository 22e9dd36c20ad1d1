#pragma once

#include "engine/scene/component.h"
#include "engine/widgets/button.h"
#include "tutorial/model/tutorial_button_type.h"

namespace Korvane::Gushmore {

/// Marks a control that a tutorial step can name: `<TutorialButton id="..."/>`.
class TutorialButton final : public Component {
 public:
  void Declare(Fields& fields) override { fields("id", _id); }

  TutorialButtonType TutorialButtonID() const { return _id; }
  /// Empty where the marker is only something to point at.
  Ref<Button> GetButton() const { return Get<Button>(); }

 private:
  TutorialButtonType _id = TutorialButtonType::NONE;
};

}  // namespace Korvane::Gushmore
