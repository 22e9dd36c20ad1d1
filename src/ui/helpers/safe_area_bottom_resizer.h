#pragma once

#include "engine/scene/component.h"

namespace Korvane::Gushmore {

/// A panel at the bottom of the screen that makes room for the advert banner.
class SafeAreaBottomResizer final : public Component {
 public:
  void UpBottomPanel();
};

}  // namespace Korvane::Gushmore
