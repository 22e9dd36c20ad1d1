#pragma once

#include <vector>

#include "core/logo/switch_image.h"

namespace Korvane::Gushmore {

/// The loading screen's row of drops.
class LogoProgressbar final : public Component {
 public:
  void Declare(Fields& fields) override { fields("drops", _drops); }

  /// Lights this drop, counted from 0; throws `std::out_of_range` when there is no such drop.
  void SetProgress(int progress);
  void SetAllProgress();
  int GetDropsCount() const { return static_cast<int>(_drops.size()); }

 private:
  std::vector<Ref<SwitchImage>> _drops;
};

}  // namespace Korvane::Gushmore
