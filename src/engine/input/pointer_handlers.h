#pragma once

#include "engine/base/geometry.h"

namespace Korvane::Gushmore {

/// What a finger has just done, in world units.
struct PointerEvent {
  int id = 0;
  Vec2 position;
  /// Since this finger's last event.
  Vec2 delta;
  Vec2 pressPosition;
};

/// Base of the interfaces below. A running component with any of them makes its object something to touch.
class IPointerHandler {
 public:
  virtual ~IPointerHandler() = default;
  /// While false, presses end here and do nothing.
  virtual bool IsInteractable() const { return true; }
};

/// A press goes to the nearest object, from the one hit upwards, that handles down, up or click.
class IPointerDownHandler : public virtual IPointerHandler {
 public:
  virtual void OnPointerDown(const PointerEvent& event) = 0;
};

/// Hears of the end of a press on its object, wherever the finger is by then and however the press ends.
class IPointerUpHandler : public virtual IPointerHandler {
 public:
  virtual void OnPointerUp(const PointerEvent& event) = 0;
};

/// Follows the up when the finger is lifted from the object that it pressed.
class IPointerClickHandler : public virtual IPointerHandler {
 public:
  virtual void OnPointerClick(const PointerEvent& event) = 0;
};

/// A finger that is down has come over the object.
class IPointerEnterHandler : public virtual IPointerHandler {
 public:
  virtual void OnPointerEnter(const PointerEvent& event) = 0;
};

/// A finger has left the object or was lifted from it.
class IPointerExitHandler : public virtual IPointerHandler {
 public:
  virtual void OnPointerExit(const PointerEvent& event) = 0;
};

/// A drag starts at once on the pressed object itself; above it, after a short way, and then it cancels the press.
class IDragHandler : public virtual IPointerHandler {
 public:
  /// False leaves the movement so far to the handlers further up.
  virtual bool WantsDrag(const PointerEvent&) const { return true; }
  virtual void OnBeginDrag(const PointerEvent&) {}
  /// At most once a frame for each finger.
  virtual void OnDrag(const PointerEvent& event) = 0;
  virtual void OnEndDrag(const PointerEvent&) {}
};

/// The mouse wheel; away from the player is positive.
class IWheelHandler : public virtual IPointerHandler {
 public:
  virtual void OnWheel(float notches) = 0;
};

}  // namespace Korvane::Gushmore
