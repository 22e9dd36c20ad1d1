#pragma once

#include "engine/base/event.h"
#include "engine/input/pointer_handlers.h"
#include "engine/scene/component.h"
#include "locations/mine/mine_game_tool_type.h"

namespace Korvane::Gushmore {

/// A tool that is dragged onto the shaft. It shows only while it is dragged, and cannot be grabbed while out of stock.
class MineGameTool final : public Component, public IDragHandler {
 public:
  /// Both carry the finger's place in the world.
  Event<Vec2> OnMove;
  Event<Vec2> OnDrop;

  void Declare(Fields& fields) override { fields("toolType", _toolType); }

  MineGameToolType ToolType() const { return _toolType; }

 private:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;
  void UpdateState();
  void Rest();

  MineGameToolType _toolType = MineGameToolType::PICK;
  Vec2 _restPosition;
};

}  // namespace Korvane::Gushmore
