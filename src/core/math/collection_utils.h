#pragma once

#include <iterator>

#include "engine/base/random.h"

namespace Korvane::Gushmore {

/// Chance over a stretch of a list; `Random::Pick` serves for a whole one.
class CollectionUtils final {
 public:
  /// An element from `minIndex` up to but not including `maxIndex`; a negative bound stands for that end of the list.
  template <class List>
  static auto Random(const List& list, int minIndex, int maxIndex) {
    return list.at(Gushmore::Random::Range(minIndex < 0 ? 0 : minIndex,
                                           maxIndex < 0 ? static_cast<int>(std::size(list)) : maxIndex));
  }
};

}  // namespace Korvane::Gushmore
