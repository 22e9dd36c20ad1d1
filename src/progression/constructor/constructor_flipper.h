#pragma once

#include <algorithm>
#include <utility>

#include "engine/base/callback.h"

namespace Korvane::Gushmore {

/// Pages through the constructors, stopping at both ends.
class ConstructorFlipper final {
 public:
  ConstructorFlipper() = default;
  /// Shows the first page at once.
  ConstructorFlipper(Callback<int> onSetup, int maxIndex) : _onSetup(std::move(onSetup)), _maxIndex(maxIndex) {
    Flip(0);
  }

  void FlipRight() { Flip(1); }
  void FlipLeft() { Flip(-1); }

 private:
  void Flip(int step) {
    _currentIndex = std::clamp(_currentIndex + step, 0, _maxIndex);
    _onSetup(_currentIndex);
  }

  Callback<int> _onSetup;
  int _maxIndex = 0;
  int _currentIndex = 0;
};

}  // namespace Korvane::Gushmore
