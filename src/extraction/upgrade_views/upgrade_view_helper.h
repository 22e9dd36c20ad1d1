#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace Korvane::Gushmore {

/// Switches other objects off whenever its own is switched on.
class UpgradeViewHelper final : public Component {
 public:
  void Declare(Fields& fields) override { fields("upgrades", _upgrades); }

 private:
  void OnEnable() override;

  std::vector<Ref<Object>> _upgrades;
};

}  // namespace Korvane::Gushmore
