#pragma once

#include "engine/scene/component.h"

namespace Korvane::Gushmore {

class SafeAreaBottomResizer;

/// Shrinks its object towards its top edge as far as it takes to end a gap above the bottom panel, which the advert
/// banner lifts.
class ClearOfBottomPanel final : public Component {
 public:
  void Declare(Fields& fields) override { fields("gap", _gap); }

 private:
  void Start() override;
  void LateUpdate() override;

  /// In canvas units.
  float _gap = 20;
  Ref<SafeAreaBottomResizer> _panel;
  Vec2 _restPosition;
  Vec2 _restScale;
  Rect _restRect;
  float _share = 1;
};

}  // namespace Korvane::Gushmore
