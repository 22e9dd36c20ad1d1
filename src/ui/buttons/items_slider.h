#pragma once

#include <vector>

#include "engine/widgets/button.h"

namespace Korvane::Gushmore {

/// Slides a group of items out from under a button, and back.
class ItemsSlider final : public Component {
 public:
  Event<bool> OnExpandChanged;

  void Declare(Fields& fields) override;

  bool Expanded() const { return _expanded; }
  /// Slides there without raising the event.
  void SetExpanded(bool expanded) { _expanded = expanded; }
  void SetExpanded(bool expanded, bool animated);

 private:
  void Start() override;
  void Update() override;
  void SetProgress(float progress);

  float _animDuration = 0.2F;
  Ref<Button> _button;
  std::vector<Ref<Object>> _items;

  Vec2 _initPosition;
  std::vector<Vec2> _visiblePositions;
  float _progress = 0;
  bool _expanded = false;
};

}  // namespace Korvane::Gushmore
