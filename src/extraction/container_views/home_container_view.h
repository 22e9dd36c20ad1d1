#pragma once

#include "extraction/container_views/container_view.h"
#include "extraction/containers/home_container_type.h"

namespace Korvane::Gushmore {

/// The barrel beside the pump.
class HomeContainerView final : public ContainerView {
 public:
  void SetKind(HomeContainerType kind);
};

}  // namespace Korvane::Gushmore
