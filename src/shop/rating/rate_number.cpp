/*
 * Lights a rating mark by swapping its image's sprite, then resizes the image to suit the new one.
 */
#include "shop/rating/rate_number.h"

#include "engine/content/registry.h"
#include "engine/widgets/image.h"

namespace Korvane::Gushmore {

GUSHMORE_COMPONENT(RateNumber);

void RateNumber::SetActiveImage(bool active) {
  const Ref<Image> image = Get<Image>();
  image->SetSprite(active ? _spriteActive : _sprite);
  image->SetNativeSize();
}

}  // namespace Korvane::Gushmore
