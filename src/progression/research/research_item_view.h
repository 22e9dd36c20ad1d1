#pragma once

#include <string>
#include <vector>

#include "engine/render/sprite.h"
#include "engine/scene/component.h"
#include "progression/research/research.h"
#include "ui/lists/list_adapter.h"

namespace Korvane::Gushmore {

class Button;
class CountdownTimer;
class EffectLine;
class Image;
class PriceButton;
class SimpleListView;
class Text;

/// A row of the research list: what the drawing is good for, and its price, its countdown or its tick.
class ResearchItemView final : public Component, public ISimpleListAdapter {
 public:
  void Declare(Fields& fields) override;
  void Setup(const Research& research, Callback<Research> onResearchStartClicked);
  void UpdateState();
  /// Shortens the countdown on screen; the saved start stays.
  void Decrease10Min();

  int GetItemsCount() const override { return static_cast<int>(_characteristicItems.size()); }
  void SetupView(int position, const Ref<Object>& row) override;

 private:
  struct CharacteristicItemSetup {
    Sprite icon;
    std::string titleKey;
    double value;
  };

  void Awake() override;
  void ListCharacteristics();
  void ShowPrice();
  void SetMachineOwned();

  Ref<Text> _titleText;
  Ref<Image> _previewImage;
  Ref<Object> _drawingBG;
  Ref<Text> _typeText;
  Ref<EffectLine> _description;
  Ref<SimpleListView> _characteristicsListView;
  Ref<Button> _lockedView;
  Ref<PriceButton> _buyButton;
  Ref<Text> _priceText;
  Color _priceColor;
  Color _noMoneyColor;
  Ref<Object> _countdownView;
  Ref<CountdownTimer> _countdownTimer;
  Ref<Object> _completedView;

  Research _research{};
  Callback<Research> _onResearchStartClicked;
  std::vector<CharacteristicItemSetup> _characteristicItems;
};

}  // namespace Korvane::Gushmore
