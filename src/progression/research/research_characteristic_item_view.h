#pragma once

#include <string>

#include "engine/render/sprite.h"
#include "progression/equipment/icon_line.h"

namespace Korvane::Gushmore {

/// One line of what a drawing is good for: an icon, a few words and the factor.
class ResearchCharacteristicItemView final : public IconLine {
 public:
  void Setup(const Sprite& icon, const std::string& titleKey, double value);
};

}  // namespace Korvane::Gushmore
