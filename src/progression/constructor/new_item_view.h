#pragma once

#include "engine/scene/component.h"
#include "engine/widgets/button.h"

namespace Korvane::Gushmore {

/// The part of the item dialog for a part the player did not have yet.
class NewItemView final : public Component {
 public:
  void Declare(Fields& fields) override { fields("acceptButton", _acceptButton); }

  /// Runs when the view closes.
  Action& HideAction() { return _hideAction; }
  void Hide() { _hideAction(); }

 private:
  void Start() override { _acceptButton->OnClick.Add(this, &NewItemView::Hide); }

  Ref<Button> _acceptButton;
  Action _hideAction;
};

}  // namespace Korvane::Gushmore
