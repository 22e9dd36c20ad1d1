#pragma once

#include <vector>

#include "engine/animation/tween.h"
#include "engine/scene/component.h"
#include "locations/mine/mine_game_tool_type.h"

namespace Korvane::Gushmore {

class Button;
class Graphic;
class MineShaft;
class MineSlot;

/// The panel of the digging game: it slides in and out, and applies the dragged tools to the shaft.
class MineGameController final : public Component {
 public:
  void Declare(Fields& fields) override;

  void Show();
  /// Slides away, and announces that the game was closed.
  void Hide();
  /// Closes at once, unannounced.
  void HideFast();

 private:
  void Start() override;
  void Slide(float x, float seconds, float backgroundAlpha);

  void SetCurrentToolType(MineGameToolType tool);
  void SetCurrentToolPosition(Vec2 position);
  void SelectSlot(MineSlot& slot) const;
  void OnDropItem(Vec2 position);
  void UseTool(const Ref<MineSlot>& slot);

  std::vector<Ref<Button>> _closeButtons;
  Ref<Graphic> _background;
  Ref<MineShaft> _shaft;
  Ref<Object> _helpHand;
  MineGameToolType _currentTool = MineGameToolType::NONE;
  Tween _slide;
  Tween _fade;
};

}  // namespace Korvane::Gushmore
