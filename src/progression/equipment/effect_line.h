#pragma once

#include <string>

#include "engine/render/sprite.h"
#include "progression/equipment/icon_line.h"

namespace Korvane::Gushmore {

/// A line about a pump or a barrel: an icon, a few words and, for an effect, its factor.
class EffectLine final : public IconLine {
 public:
  /// Without an icon the line has words only.
  void Setup(const Sprite& icon, const std::string& titleKey);
  void Setup(const Sprite& icon, const std::string& titleKey, float factor);
};

}  // namespace Korvane::Gushmore
