#pragma once

#include <cstdint>

#include "engine/render/sprite.h"
#include "engine/scene/component.h"

namespace Korvane::Gushmore {

class Image;
class Text;

/// One part in the forge's strip, with its price; a part that is owned is dimmed and ticked.
class ForgeDetail final : public Component {
 public:
  void Declare(Fields& fields) override;
  void Setup(const Sprite& picture, std::int64_t price, bool isOwned);

 private:
  Ref<Image> _picture;
  Ref<Object> _priceView;
  Ref<Text> _price;
  Ref<Object> _ownedView;
  Color _disabledColor;
  Color _noMoneyColor;
};

}  // namespace Korvane::Gushmore
