#include "ui/helpers/safe_area_bottom_resizer.h"

namespace Korvane::Gushmore {

namespace {

constexpr float kBannerHeight = 85;

}  // namespace

GUSHMORE_COMPONENT(SafeAreaBottomResizer);

void SafeAreaBottomResizer::UpBottomPanel() {
  Self().SetAnchoredPosition({0, Self().AnchoredPosition().y + kBannerHeight});
}

}  // namespace Korvane::Gushmore
