#pragma once

#include <string>

#include "engine/content/template.h"
#include "engine/render/sprite.h"
#include "engine/scene/component.h"
#include "locations/mine/mine_game_tool_type.h"

namespace Korvane::Gushmore {

class Button;
class CountdownTimer;
class PriceButton;
class Text;

/// A plant that turns money and time into a batch of one tool.
class MineFactoryController final : public Component {
 public:
  void Declare(Fields& fields) override;

 private:
  void Start() override;
  /// Shows whether the plant is idle, producing or ready.
  void CheckTimer();
  void ShowAffordable();
  void MadeTool();
  void StartProduction();
  void GetTool();
  /// Sends one tool to its counter, where it is granted.
  void MovePrize();

  MineGameToolType _toolType = MineGameToolType::PICK;
  int _minutes = 10;
  int _toolsMadeCount = 1;
  Ref<Text> _valueText;
  Ref<Object> _valuePlate;
  Ref<CountdownTimer> _timer;
  Ref<Object> _timerPlate;
  Ref<PriceButton> _makeButton;
  Ref<Button> _getButton;
  Template _prize;
  Sprite _prizeSprite;
  std::string _targetTag;
};

}  // namespace Korvane::Gushmore
