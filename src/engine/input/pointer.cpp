/*
 * Follows one finger from press to release and tells the objects under it. `Press` fixes the
 * object hit and the press target; `Follow` reports movement and may start a drag; `Lift` decides
 * on a click and then ends everything through `Cancel`. Each held reference is replaced before its
 * closing event goes out, so up, end of drag and exit are sent once, even if `Cancel` runs again.
 */
#include "engine/input/pointer.h"

#include "engine/input/hit_test.h"
#include "engine/scene/guard.h"

namespace Korvane::Gushmore {
namespace {

/// In world units: a finger that moves less is still tapping.
constexpr float kDragThreshold = 0.14F;

/// Whether a handler that was switched off since the press still hears of the event; those that end something do.
enum class Reach { Working, All };

template <class Handler, class Argument, class Value>
void Send(const Ref<Object>& target, void (Handler::*method)(Argument), const Value& value, Reach reach) {
  if (!target) return;
  // By index, because a handler may add components.
  for (std::size_t index = 0; index < target->OwnedComponents().size(); ++index) {
    Component* const component = target->OwnedComponents()[index].get();
    auto* const handler = dynamic_cast<Handler*>(component);
    // Checked for every component, because an earlier handler in this loop may have destroyed the
    // object.
    if (handler == nullptr || target->IsDestroyed()) continue;
    if (reach == Reach::Working && !(component->IsRunning() && handler->IsInteractable())) continue;
    Guard(component, [&] { (handler->*method)(value); });
  }
}

}  // namespace

Pointer::Pointer(int id, Vec2 position) : _touch{id, position, position, true, false}, _reportedPosition(position) {}

PointerEvent Pointer::MakeEvent() const {
  return {_touch.id, _touch.position, _touch.position - _reportedPosition, _touch.pressPosition};
}

bool Pointer::HasTravelled() const { return Distance(_touch.position, _touch.pressPosition) > kDragThreshold; }

void Pointer::Press() {
  _hit = HitTest().At(_touch.position);
  // The target is chosen before `Hover` runs enter handlers, which could change the scene. `_hit`
  // is kept because drags are looked for from the object first hit, not from where the finger is
  // later.
  _pressed = PressTarget(_hit);
  Hover(_hit);
  Send(_pressed, &IPointerDownHandler::OnPointerDown, MakeEvent(), Reach::Working);
}

void Pointer::Follow() {
  if (_touch.ended || _touch.position == _reportedPosition) return;
  Hover(HitTest().At(_touch.position));
  if (!_dragged) TryBeginDrag();
  Send(_dragged, &IDragHandler::OnDrag, MakeEvent(), Reach::Working);
  // Moves on even while no drag has begun, so a drag's first delta covers only the last step.
  // Above the pressed object, steps from 0 to 0.10 to 0.20 begin the drag at 0.20 with a delta of
  // 0.10; `pressPosition` gives the whole way.
  _reportedPosition = _touch.position;
}

void Pointer::TryBeginDrag() {
  const PointerEvent event = MakeEvent();
  const Ref<Object> target = Bubble(_hit, [&event](const Object& object) {
    const IDragHandler* const handler = FindRunning<IDragHandler>(object);
    return handler != nullptr && handler->IsInteractable() && handler->WantsDrag(event);
  });
  if (!target || (target != _pressed && !HasTravelled())) return;
  // This empties `_pressed`, so the later lift cannot click. A drag on the pressed object itself
  // keeps the press and may still end in a click.
  if (target != _pressed) EndPress();
  _dragged = target;
  Send(target, &IDragHandler::OnBeginDrag, event, Reach::Working);
}

void Pointer::Lift() {
  // Delivers the last movement now, since `Follow` ignores a finger that has ended. It may also
  // start a drag that ends the press.
  Follow();
  const Ref<Object> pressed = _pressed;
  bool clicks = false;
  if (pressed) {
    const HitTest test;
    // A still finger also counts when the object has shrunk or drifted from under it.
    clicks = PressTarget(test.At(_touch.position)) == pressed || (!HasTravelled() && test.PointOn(*pressed));
  }
  // The click was decided above, before up handlers can move or hide anything. The order is up,
  // click, end of drag, exit.
  EndPress();
  if (clicks) Send(pressed, &IPointerClickHandler::OnPointerClick, MakeEvent(), Reach::Working);
  Cancel();
}

void Pointer::Cancel() {
  _touch.ended = true;
  EndPress();
  Send(std::exchange(_dragged, nullptr), &IDragHandler::OnEndDrag, MakeEvent(), Reach::All);
  Hover(nullptr);
}

void Pointer::EndPress() {
  Send(std::exchange(_pressed, nullptr), &IPointerUpHandler::OnPointerUp, MakeEvent(), Reach::All);
}

void Pointer::Hover(const Ref<Object>& hit) {
  const Ref<Object> target = BubbleTo<IPointerEnterHandler, IPointerExitHandler>(hit);
  if (target == _hovered) return;
  // `_hovered` already names the new object when the exit handlers run, and the old object hears
  // its exit before the new one hears its enter.
  Send(std::exchange(_hovered, target), &IPointerExitHandler::OnPointerExit, MakeEvent(), Reach::All);
  Send(target, &IPointerEnterHandler::OnPointerEnter, MakeEvent(), Reach::Working);
}

void Pointer::Wheel(Vec2 position, float notches) {
  Send(BubbleTo<IWheelHandler>(HitTest().At(position)), &IWheelHandler::OnWheel, notches, Reach::Working);
}

}  // namespace Korvane::Gushmore
