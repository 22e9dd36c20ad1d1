/*
 * Raises the panel by the banner's height; repeated calls add up, and x becomes 0.
 */
#include "ui/helpers/safe_area_bottom_resizer.h"

#include "platform/adverts/adverts.h"

namespace Korvane::Gushmore {

GUSHMORE_COMPONENT(SafeAreaBottomResizer);

void SafeAreaBottomResizer::UpBottomPanel() {
  Self().SetAnchoredPosition({0, Self().AnchoredPosition().y + AdvertNetwork::kBannerHeight});
}

}  // namespace Korvane::Gushmore
