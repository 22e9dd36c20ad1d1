#pragma once

#include "ui/dialogs/dialog.h"

namespace Korvane::Gushmore {

/// Leads a player who lacks diamonds to the shop.
class NoDiamondsDialog final : public Dialog {
 public:
  void Declare(Fields& fields) override;

 private:
  void Start() override;
  void GoToShop();

  Ref<Button> _okButton;
};

}  // namespace Korvane::Gushmore
