#pragma once

#include "progression/constructor/constructor_type.h"
#include "ui/dialogs/dialog.h"

namespace Korvane::Gushmore {

class Image;

/// Pays rubies for a full set of parts whose pump the player owns already.
class ConstructorCompensationDialog final : public Dialog {
 public:
  void Declare(Fields& fields) override;
  void Setup(ConstructorType type);
  void Hide() override;

 private:
  void Start() override;

  Ref<Button> _ok;
  Ref<Image> _preview;
  Ref<Text> _priceText;
  Action _pay;
};

}  // namespace Korvane::Gushmore
