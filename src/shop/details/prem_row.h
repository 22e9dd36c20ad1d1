#pragma once

#include <string>

#include "engine/base/geometry.h"
#include "engine/render/sprite.h"
#include "engine/scene/component.h"
#include "engine/text/term.h"

namespace Korvane::Gushmore {

class Image;
class Text;

/// One line about an item or a kit: a picture, a caption and perhaps an amount.
class PremRow final : public Component {
 public:
  void Declare(Fields& fields) override;

  void Describe(const Sprite& icon, const Term& caption);
  void ShowAmount(std::string amount, Color color);
  /// Drops the caption and gives its room to the amount.
  void EnlargeAmount(float fontSize);

 private:
  Ref<Image> _icon;
  Ref<Text> _caption;
  Ref<Text> _amount;
};

}  // namespace Korvane::Gushmore
