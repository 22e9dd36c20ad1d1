#pragma once

#include <string>

#include "engine/render/sprite.h"
#include "engine/scene/component.h"

namespace Korvane::Gushmore {

class Image;
class Text;

/// A line about a pump or a barrel: an icon, a few words and, for an effect, its factor.
class EffectLine final : public Component {
 public:
  void Declare(Fields& fields) override;
  /// Without an icon the line has words only.
  void Setup(const Sprite& icon, const std::string& titleKey);
  void Setup(const Sprite& icon, const std::string& titleKey, float factor);

 private:
  Ref<Image> _icon;
  Ref<Text> _titleText;
  Ref<Text> _valueText;
};

}  // namespace Korvane::Gushmore
