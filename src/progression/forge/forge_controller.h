#pragma once

#include "engine/scene/component.h"
#include "progression/forge/forge_detail_state.h"

namespace Korvane::Gushmore {

class Button;
class CountdownTimer;
class ForgeItem;

/// The forge's scene: the smith rests, works against a countdown, or has a part ready.
class ForgeController final : public Component {
 public:
  void Declare(Fields& fields) override;
  /// Lays out the present job's part, whatever time is left.
  void FinishForging();

 private:
  void Awake() override;
  void UpdateState();
  void ShowState(ForgeDetailState state);
  void ClearState();

  Ref<Button> _createDetailsButton;
  Ref<Object> _blacksmithWorking;
  Ref<Object> _blacksmithAfk;
  Ref<ForgeItem> _item;
  Ref<Object> _timerView;
  Ref<CountdownTimer> _timer;
};

}  // namespace Korvane::Gushmore
