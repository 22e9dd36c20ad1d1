#pragma once

#include <cstdint>

#include "casino/chests/chest_type.h"
#include "engine/text/text.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "ui/kit/price_button.h"
#include "ui/timers/countdown_timer.h"

namespace Korvane::Gushmore {

/// The row of an opening slot or, without a slot, of the chest that a video opens.
class ChestsListItemView final : public Component {
 public:
  void Declare(Fields& fields) override;

 private:
  void Awake() override;
  void OnEnable() override { UpdateChestView(); }

  bool IsAdsChest() const;
  Ticks TimeLeft() const;
  std::int64_t DiamondPrice() const;

  void SetAnimationPlaying(bool playing);
  void UpdateChestView();
  void ShowEmptySlot();
  void ShowChest(bool waiting);
  Routine UpdatePrice();

  void Open();
  void OpenAdsChest();
  void SpeedUpByVideo();
  void SpeedUpByDiamonds();
  void ShowVipKit();

  std::int64_t _id = 0;
  /// Fixed for the advert chest; a slot's row reads it from the slot.
  ChestType _chestType = ChestType::NONE;
  int _hoursAds = 0;
  Ref<Image> _chestImage;
  Ref<Text> _title;
  Ref<CountdownTimer> _countdownTimer;
  Ref<Object> _countdownParent;
  Ref<Object> _readyObjects;
  Ref<Button> _openButton;
  // The advert chest has none of these, and only the VIP slot has the last.
  Ref<Button> _addButton;
  Ref<Button> _adsButton;
  Ref<PriceButton> _diamondButton;
  Ref<Button> _vipButton;
  Sprite _emptySprite;
  Color _emptyColor;
  Color _greyColor;
  bool _isAnimationPlaying = false;
  Job _priceRoutine;
};

}  // namespace Korvane::Gushmore
