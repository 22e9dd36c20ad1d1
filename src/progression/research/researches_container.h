#pragma once

#include <optional>
#include <span>

#include "progression/research/research.h"

namespace Korvane::Gushmore {

/// The catalogue of the laboratory's drawings.
class ResearchesContainer final {
 public:
  /// Throws `std::out_of_range` for `NONE`.
  static const Research& Get(ResearchType type);
  /// The research that unlocks this pump or barrel, if any does.
  static std::optional<Research> Get(MachineType type);
  static std::optional<Research> Get(HomeContainerType type);
  /// In the order in which the laboratory lists them.
  static std::span<const Research> GetAll();
};

}  // namespace Korvane::Gushmore
