#pragma once

#include <cstdint>

#include "core/grants/price_type.h"
#include "engine/render/sprite.h"
#include "engine/scene/component.h"

namespace Korvane::Gushmore {

class Button;
class Image;
class PriceButton;
class Text;
struct UpgradeInfoSetup;

/// What the two kinds of row in the upgrades dialog share: picture, words, count and buy button.
class UpgradeItemView : public Component {
 public:
  void Declare(Fields& fields) override;

  Button& GetButton() const;
  /// An upgrade without a description gets the bigger picture.
  void ShowInfo(const UpgradeInfoSetup& info);

 protected:
  /// `position` counts from 0.
  void Bind(int position, Action onBuy);
  void ShowCount(std::int64_t count, bool reusable);
  void ShowPrice(PriceType currency, double price);
  /// Call it after `ShowPrice`, whose look it overrides.
  void ShowLocked(bool locked);

 private:
  void Awake() override;
  /// `number` is the row's place in the list, from 1.
  virtual void ReportTap(int number) const = 0;

  Ref<Image> _icon;
  Ref<Image> _bigIcon;
  Ref<Text> _title;
  Ref<Text> _description;
  Ref<Object> _countTag;
  Ref<Text> _count;
  Ref<Image> _status;
  Sprite _boughtSprite;
  Sprite _notBoughtSprite;
  Ref<PriceButton> _buy;
  Ref<Text> _buyLabel;
  Ref<Text> _price;
  Ref<Object> _lock;
  Color _enoughColor;
  Color _notEnoughColor;

  int _position = 0;
  Action _onBuy;
};

}  // namespace Korvane::Gushmore
