#pragma once

#include "engine/widgets/image.h"

namespace Korvane::Gushmore {

/// Shows one of two sprites on an image, by default that of its own object.
class SwitchImage final : public Component {
 public:
  void Declare(Fields& fields) override { fields("onSprite", _onSprite)("offSprite", _offSprite)("image", _image); }

  void SwitchOn();
  void SwitchOff();

 private:
  void Awake() override;

  Sprite _onSprite;
  Sprite _offSprite;
  Ref<Image> _image;
};

}  // namespace Korvane::Gushmore
