#pragma once

#include <string>

#include "engine/render/sprite.h"
#include "engine/scene/component.h"

namespace Korvane::Gushmore {

class Image;
class Text;

/// One line of what a drawing is good for: an icon, a few words and the factor.
class ResearchCharacteristicItemView final : public Component {
 public:
  void Declare(Fields& fields) override;
  void Setup(const Sprite& icon, const std::string& titleKey, double value);

 private:
  Ref<Image> _icon;
  Ref<Text> _titleText;
  Ref<Text> _valueText;
};

}  // namespace Korvane::Gushmore
