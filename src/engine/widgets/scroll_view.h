#pragma once

#include <optional>

#include "engine/base/event.h"
#include "engine/input/pointer_handlers.h"
#include "engine/scene/component.h"

namespace Korvane::Gushmore {

/// Shows a larger `content` object through its own rectangle, and lets the player drag it.
class ScrollView final : public Component, public IDragHandler, public IWheelHandler {
 public:
  /// Raised with the normalised position, late in every frame in which the content has moved.
  Event<Vec2> OnValueChanged;

  void Declare(Fields& fields) override;
  bool IsCloned() const override { return true; }

  Ref<Object> GetContent() const { return _content; }

  /// x is 0 at the content's left end and 1 at its right; y is 1 at its top and 0 at its bottom.
  Vec2 NormalizedPosition() const;
  void SetNormalizedPosition(Vec2 position);
  void SetHorizontalPosition(float x) { SetNormalizedPosition({x, NormalizedPosition().y}); }
  void SetVerticalPosition(float y) { SetNormalizedPosition({NormalizedPosition().x, y}); }
  /// The normalised position that brings something within the content nearest to the middle of the view.
  Vec2 PositionOf(const ObjectRef& item) const;
  void ScrollTo(const ObjectRef& item) { SetNormalizedPosition(PositionOf(item)); }

  void SetVertical(bool scrolls) { _vertical = scrolls; }
  void StopMovement();
  bool IsDragging() const { return _drag.has_value(); }

 private:
  struct Drag {
    int pointer = 0;
    /// How far the content lags behind the finger, beyond an end.
    Vec2 slack;
  };

  void Awake() override;
  void OnDisable() override;
  void LateUpdate() override;
  bool WantsDrag(const PointerEvent& event) const override;
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;
  void OnWheel(float notches) override;

  void Coast();
  Vec2 Axes() const;
  Rect ViewRect() const;
  /// The local positions at which the content covers the view.
  Rect Travel() const;

  Ref<Object> _content;
  bool _horizontal = false;
  bool _vertical = true;
  bool _inertia = true;
  bool _elastic = true;

  std::optional<Drag> _drag;
  bool _coasting = false;
  Vec2 _velocity;
  Vec2 _lastPosition;
};

}  // namespace Korvane::Gushmore
