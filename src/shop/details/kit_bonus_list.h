#pragma once

#include "engine/scene/component.h"

namespace Korvane::Gushmore {

struct PremKitInfo;

/// Writes a kit's advantages into the rows below it.
class KitBonusList final : public Component {
 public:
  void Show(const PremKitInfo& kit);
};

}  // namespace Korvane::Gushmore
