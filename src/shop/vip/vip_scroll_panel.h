#pragma once

#include <vector>

#include "engine/animation/tween.h"
#include "engine/input/pointer_handlers.h"
#include "engine/scene/component.h"

namespace Korvane::Gushmore {

/// Turns the pages of its object's `ScrollView` to and fro, and snaps to the nearest one after a drag.
class VipScrollPanel final : public Component, public IDragHandler {
 public:
  void Declare(Fields& fields) override;

  /// Jumps to the first page to show and starts turning.
  void StartPanel();
  void StopPanel();

 private:
  void OnEnable() override { StartPanel(); }
  void OnDisable() override { StopPanel(); }
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent&) override {}
  void OnEndDrag(const PointerEvent& event) override;

  Routine AutoScroll();
  Routine Snap();
  void StopAutoScroll();
  void ScrollToCurrent(float seconds);
  /// Lights the current page's dot and moves on to the page that comes next.
  void LightDot(float seconds);
  void AppendCurIndex();
  int LastIndex() const { return static_cast<int>(_dots.size()) - 1; }
  float CurrentPosition() const { return static_cast<float>(_curChildIndex) / static_cast<float>(LastIndex()); }

  float _scrollInterval = 4;
  float _scrollTime = 0.6F;
  int _startElementIndex = 1;
  /// One for each page, at least two; `_fillDot` is their sibling.
  std::vector<Ref<Object>> _dots;
  Ref<Object> _fillDot;

  int _curChildIndex = 0;
  bool _stopped = true;
  bool _rightDirection = true;
  Tween _scrolling;
};

}  // namespace Korvane::Gushmore
