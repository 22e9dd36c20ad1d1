#pragma once

#include <string>

#include "core/grants/price_type.h"
#include "engine/render/sprite.h"
#include "engine/scene/component.h"

namespace Korvane::Gushmore {

class Button;
class Image;
class Text;

/// The face of a button that buys: a currency's icon and an amount.
class PriceButton final : public Component {
 public:
  void Declare(Fields& fields) override;

  /// In the short form, as in "1.2K".
  void SetPrice(PriceType currency, double amount);
  /// Any words, such as a store's price; an empty icon leaves them the whole face.
  void SetPrice(const Sprite& icon, std::string text);
  /// A price out of reach looks grey and still takes taps, so that the player can be told what is lacking.
  void SetAffordable(bool affordable);

  Button& GetButton() const;

 private:
  Ref<Image> _icon;
  Ref<Text> _amount;
  Sprite _affordableSprite;
  Sprite _unaffordableSprite;
};

}  // namespace Korvane::Gushmore
