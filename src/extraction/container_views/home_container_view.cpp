/*
 * Gives the home barrel the picture of its kind from the shipped setups; filling and taps are left
 * to `ContainerView`.
 */
#include "extraction/container_views/home_container_view.h"

#include "engine/render/sprite_renderer.h"
#include "extraction/containers/home_container_info_setups.h"

namespace Korvane::Gushmore {

GUSHMORE_COMPONENT(HomeContainerView);

void HomeContainerView::SetKind(HomeContainerType kind) {
  Get<SpriteRenderer>()->SetSprite(HomeContainerInfoSetups::Shipped().Get(kind).graphic);
}

}  // namespace Korvane::Gushmore
