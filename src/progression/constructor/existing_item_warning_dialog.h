#pragma once

#include "engine/render/sprite.h"
#include "ui/dialogs/dialog.h"

namespace Korvane::Gushmore {

class Image;

/// Tells the player that the part chosen for forging is owned already.
class ExistingItemWarningDialog final : public Dialog {
 public:
  void Declare(Fields& fields) override;
  void Setup(const Sprite& preview);

 private:
  void Start() override;

  Ref<Button> _ok;
  Ref<Image> _preview;
};

}  // namespace Korvane::Gushmore
