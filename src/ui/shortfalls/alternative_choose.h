#pragma once

#include "ui/dialogs/dialog.h"

namespace Korvane::Gushmore {

/// A choice between watching an advert and paying a few diamonds.
class AlternativeChoose final : public Dialog {
 public:
  void Declare(Fields& fields) override;

  /// `show` has the advert to show; `payed` runs after the diamonds have been charged.
  void Setup(Action show, Action payed);

 private:
  void Start() override;
  void Watch();
  void Pay();

  Ref<Button> _watch;
  Ref<Button> _pay;
  Ref<Text> _price;
  Color _unaffordableColor;
  Action _show;
  Action _payed;
};

}  // namespace Korvane::Gushmore
