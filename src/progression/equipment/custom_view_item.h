/*
 * Declares the shop row that shows an item and reports clicks on it. The widgets are bound through
 * Declare, while the item and the callback arrive later through UpdateState, so the getters have
 * to cope with a row that has no item yet. One row can be given different items in turn, and each
 * call replaces the previous item and callback.
 */
#pragma once

#include <optional>
#include <vector>

#include "engine/content/data.h"
#include "engine/scene/component.h"
#include "progression/equipment/custom_item_data.h"
#include "progression/equipment/custom_item_looks.h"

namespace Korvane::Gushmore {

class Button;
class CountdownTimer;
class EffectLine;
class Image;
class Text;
struct CustomItemInfo;

/// A row of the equipment shop: one pump or barrel, its state, and the one thing that can be done with it.
class CustomViewItem final : public Component {
 public:
  void Declare(Fields& fields) override;
  void UpdateState(const CustomItemData& item, Callback<CustomItemData> clickCallback);

  // NONE both for a barrel and for a row without an item.
  MachineType GetMachineType() const { return _itemData ? _itemData->GetMachineType() : MachineType::NONE; }
  HomeContainerType GetHomeContainerType() const {
    return _itemData ? _itemData->GetHomeContainerType() : HomeContainerType::NONE;
  }
  Ref<Button> GetButton() const { return _actionButton; }

 private:
  void Awake() override;
  void SetItemState();
  void ShowDescription(const CustomItemInfo& info);
  void ShowState(const CustomItemInfo& info, CustomItemState state);
  void ShowButton(CustomItemState state);
  void ShowPrice(const CustomItemInfo& info, CustomItemState state);
  void ShowTimer(CustomItemState state);
  void OnTimerFinished();

  Asset<CustomItemLooks> _looks;
  Ref<Image> _preview;
  Ref<Text> _titleText;
  Ref<Text> _stateText;
  Ref<Image> _stateIcon;
  Ref<Object> _drawingBG;
  Ref<Object> _closedBG;
  Ref<Image> _itemFrame;
  // Their number limits how many effects a row can show.
  std::vector<Ref<EffectLine>> _effects;
  // Takes the place of the effect lines for an item that has none.
  Ref<EffectLine> _description;
  Ref<Button> _actionButton;
  Ref<Image> _actionIcon;
  Ref<Text> _actionText;
  Ref<Object> _price;
  Ref<Image> _priceIcon;
  Ref<Text> _priceText;
  Color _priceColor;
  Color _noMoneyColor;
  Ref<Object> _timerView;
  Ref<CountdownTimer> _rentTimer;

  // Empty until the first UpdateState.
  std::optional<CustomItemData> _itemData;
  Callback<CustomItemData> _clickCallback;
  // True while the timer runs towards the end of a cooldown, false when it counts a rent or
  // nothing.
  bool _timerCountsCooldown = false;
};

}  // namespace Korvane::Gushmore
