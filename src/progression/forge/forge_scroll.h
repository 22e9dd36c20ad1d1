#pragma once

#include "engine/animation/tween.h"
#include "engine/scene/component.h"

namespace Korvane::Gushmore {

class Button;
class ScrollView;

/// Makes a sideways list settle with one entry in the middle, which is then the selected one.
class ForgeScroll final : public Component {
 public:
  void Declare(Fields& fields) override;
  int CurrentPosition() const { return _currentPosition; }
  /// Selects the entry at once and slides it to the middle.
  void Select(int position);

 private:
  void Start() override;
  void LateUpdate() override;
  int LastPosition() const;
  float SnapPoint(int position) const;

  Ref<ScrollView> _scroll;
  Ref<Button> _left;
  Ref<Button> _right;
  int _currentPosition = 0;
  Tween _slide;
};

}  // namespace Korvane::Gushmore
