#pragma once

#include "engine/scene/component.h"
#include "engine/widgets/button.h"

namespace Korvane::Gushmore {

/// The part of the item dialog for a part the player had already, which is taken for a ruby.
class ExistingItemView final : public Component {
 public:
  void Declare(Fields& fields) override { fields("acceptButton", _acceptButton); }

  /// Owes the ruby from now on, so that it is paid however the dialog goes. The result pays it, once.
  Action OweRuby();
  /// Runs when the view closes.
  Action& HideAction() { return _hideAction; }
  /// Pays the ruby, then closes.
  void Hide();

 private:
  void Start() override { _acceptButton->OnClick.Add(this, &ExistingItemView::Hide); }

  Ref<Button> _acceptButton;
  Action _hideAction;
  Action _payRuby;
};

}  // namespace Korvane::Gushmore
