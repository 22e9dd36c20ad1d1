/*
 * Swaps the image's sprite; Awake looks up the object's own image when none was assigned, and
 * without an image switching does nothing.
 */
#include "core/logo/switch_image.h"

namespace Korvane::Gushmore {

GUSHMORE_COMPONENT(SwitchImage);

void SwitchImage::SwitchOn() {
  if (_image) _image->SetSprite(_onSprite);
}

void SwitchImage::SwitchOff() {
  if (_image) _image->SetSprite(_offSprite);
}

void SwitchImage::Awake() {
  if (!_image) _image = Get<Image>();
}

}  // namespace Korvane::Gushmore
