#pragma once

#include "engine/input/input.h"
#include "engine/input/pointer_handlers.h"
#include "engine/scene/object.h"

namespace Korvane::Gushmore {

/// One finger from its press to its release, and the objects that it holds meanwhile.
class Pointer {
 public:
  Pointer(int id, Vec2 position);

  const Touch& GetTouch() const { return _touch; }

  void Press();
  /// Only notes the place; `Follow` tells the objects.
  void MoveTo(Vec2 position) { _touch.position = position; }
  void Follow();
  void Lift();
  /// Lets go without a click.
  void Cancel();
  void BeginFrame() { _touch.began = false; }

  static void Wheel(Vec2 position, float notches);

 private:
  PointerEvent MakeEvent() const;
  bool HasTravelled() const;
  void Hover(const Ref<Object>& hit);
  void TryBeginDrag();
  void EndPress();

  Touch _touch;
  Vec2 _reportedPosition;
  Ref<Object> _hit;
  Ref<Object> _pressed;
  Ref<Object> _dragged;
  Ref<Object> _hovered;
};

}  // namespace Korvane::Gushmore
