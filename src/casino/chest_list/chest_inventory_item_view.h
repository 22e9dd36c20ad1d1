#pragma once

#include <vector>

#include "casino/chests/chest_type.h"
#include "engine/text/text.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"

namespace Korvane::Gushmore {

class ScaleTouchButton;

/// The inventory's row of one grade. Its button puts a chest into a slot, or opens or buys a diamond one.
class ChestInventoryItemView final : public Component {
 public:
  void Declare(Fields& fields) override;

  ChestType Type() const { return _chestType; }
  /// There is a chest of this grade in stock.
  bool Active() const;
  Ref<Button> GetButton() const { return _buyButton; }

 private:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  void Refresh();
  void OnClick();
  void PutIntoSlot();

  ChestType _chestType = ChestType::BRONZE;
  int _hours = 0;
  Ref<Image> _chestImage;
  /// What turns grey along with the chest.
  std::vector<Ref<Image>> _decorations;
  Ref<Text> _title;
  Ref<Text> _countText;
  Ref<Text> _hoursText;
  Ref<Button> _buyButton;
  Ref<ScaleTouchButton> _buttonTouch;
  Ref<Text> _buttonText;
  Sprite _openSprite;
  Sprite _buySprite;
  Color _countColor;
  Color _emptyCountColor;
};

}  // namespace Korvane::Gushmore
