/*
 * Moves the content within the range that `Travel` works out from the current sizes of view and
 * content. Drags, the wheel and calling code set the content's local position directly.
 * `LateUpdate` then measures the speed of a drag, lets released content coast or brings resting
 * content back into range, and reports a move whatever its source. One pointer owns a drag, and
 * `_coasting` lasts from its release until the content rests or is stopped.
 */
#include "engine/widgets/scroll_view.h"

#include "engine/input/input.h"
#include "engine/render/graphic.h"
#include "engine/widgets/layout.h"

namespace Korvane::Gushmore {
namespace {

// In canvas units and frames, so that lists also work at time scale 0.
constexpr float kWheelStep = 90;
constexpr float kFriction = 0.96F;
constexpr float kFrictionBeyondEnd = 0.6F;
constexpr float kSpringShare = 0.2F;
constexpr float kVelocitySmoothing = 0.4F;
constexpr float kRestDistance = 0.2F;
constexpr float kStretchLimit = 240;

Vec2 Nearest(const Rect& rect, Vec2 point) {
  return {std::clamp(point.x, rect.min.x, rect.max.x), std::clamp(point.y, rect.min.y, rect.max.y)};
}

// About half of a short pull shows, and a smaller share of a longer one, so that the total stays
// below the limit: 240 shows as 80, and 480 as 120.
Vec2 Stretched(Vec2 beyond) { return beyond * (kStretchLimit / (beyond.Length() + 2 * kStretchLimit)); }

/// The content moves left and down as the view goes to its right and its top.
Vec2 Normalized(const Rect& travel, Vec2 position) {
  return {InverseLerp(travel.max.x, travel.min.x, position.x), 1 - InverseLerp(travel.min.y, travel.max.y, position.y)};
}

}  // namespace

GUSHMORE_COMPONENT(ScrollView);

void ScrollView::Declare(Fields& fields) {
  fields("content", _content)("horizontal", _horizontal)("vertical", _vertical);
  fields("inertia", _inertia)("elastic", _elastic);
}

void ScrollView::Awake() {
  if (!Get<Mask>()) Self().Add<Mask>();
}

void ScrollView::OnDisable() {
  // A drag left in place would make `WantsDrag` refuse the next one.
  _drag.reset();
  StopMovement();
}

Vec2 ScrollView::Axes() const { return {_horizontal ? 1.0F : 0.0F, _vertical ? 1.0F : 0.0F}; }

Rect ScrollView::ViewRect() const {
  const Object& holder = *_content->Parent();
  if (&holder == &Self()) return Self().LocalRect();
  return holder.WorldTransform().Inverse().Bounds(Self().WorldRect());
}

// On y, the lower bound brings the top edges together and the upper bound the bottom edges: for a
// view from -300 to 300 and content from -1000 to 0, y runs from 300 to 700. The minimum must not
// exceed the maximum on return, because `Nearest` clamps with them.
Rect ScrollView::Travel() const {
  const Rect view = ViewRect();
  const Rect content = Transform::From({}, 0, _content->Scale()).Bounds(_content->LocalRect());
  Rect travel{view.max - content.max, view.min - content.min};
  // Content smaller than the view rests at the top, and sideways where its pivot says.
  travel.max.y = std::max(travel.max.y, travel.min.y);
  if (travel.min.x > travel.max.x) travel.min.x = travel.max.x = Lerp(travel.max.x, travel.min.x, _content->Pivot().x);
  const Vec2 position = _content->LocalPosition();
  // An axis that does not scroll gets the current position as its whole range, so clamping leaves
  // it where it is.
  if (!_horizontal) travel.min.x = travel.max.x = position.x;
  if (!_vertical) travel.min.y = travel.max.y = position.y;
  return travel;
}

Vec2 ScrollView::NormalizedPosition() const { return Normalized(Travel(), _content->LocalPosition()); }

void ScrollView::SetNormalizedPosition(Vec2 position) {
  Layout::RunPending();
  StopMovement();
  _content->SetLocalPosition(Travel().At({1 - Clamp01(position.x), 1 - Clamp01(position.y)}));
}

Vec2 ScrollView::PositionOf(const ObjectRef& item) const {
  Layout::RunPending();
  // Through local places, because a dialog that is opening may have no scale yet.
  Vec2 centre = item->LocalRect().Centre();
  // Carries the centre up into the space of the content's parent. The item must be the content or
  // lie below it, or the walk would miss its end.
  for (Ref<Object> object = item; object != _content->Parent(); object = object->Parent()) {
    centre = Transform::From(object->LocalPosition(), object->Rotation(), object->Scale()).Apply(centre);
  }
  return Normalized(Travel(), _content->LocalPosition() + ViewRect().Centre() - centre);
}

void ScrollView::StopMovement() {
  _velocity = {};
  _coasting = false;
}

bool ScrollView::WantsDrag(const PointerEvent& event) const {
  // The longer side of the movement since the press picks the axis, so a mostly sideways drag is
  // left alone by a list that only scrolls vertically.
  const Vec2 way = event.position - event.pressPosition;
  return _content && !_drag && (std::abs(way.x) > std::abs(way.y) ? _horizontal : _vertical);
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
  StopMovement();
  _drag = Drag{event.id};
}

void ScrollView::OnDrag(const PointerEvent& event) {
  if (!_drag || _drag->pointer != event.id) return;
  const Vec2 step = _content->Parent()->WorldTransform().Inverse().ApplyToOffset(event.delta) * Axes();
  // `slack` restores what stretching hid, so the content returns together with the finger: with an
  // end at 700, a pull to 940 shows 780 and keeps 160, and moving 240 back gives exactly 700.
  const Vec2 pulled = _content->LocalPosition() + _drag->slack + step;
  const Vec2 within = Nearest(Travel(), pulled);
  const Vec2 shown = _elastic ? within + Stretched(pulled - within) : within;
  _drag->slack = _elastic ? pulled - shown : Vec2{};
  _content->SetLocalPosition(shown);
}

void ScrollView::OnEndDrag(const PointerEvent& event) {
  if (!_drag || _drag->pointer != event.id) return;
  _drag.reset();
  // Set even without inertia, since coasting is also what springs stretched content back.
  _coasting = true;
  if (!_inertia) _velocity = {};
}

void ScrollView::OnWheel(float notches) {
  if (!_content || _drag) return;
  StopMovement();
  const Vec2 direction = _vertical ? Vec2{0, -1} : Vec2{1, 0};
  _content->SetLocalPosition(Nearest(Travel(), _content->LocalPosition() + direction * (notches * kWheelStep)));
}

void ScrollView::LateUpdate() {
  if (!_content) return;
  if (_drag) {
    // Smoothed over frames: from rest, a steady 10 units a frame gives 4, 6.4, then 7.84, while a
    // finger held still lets the speed fade before release.
    _velocity = Lerp(_velocity, _content->LocalPosition() - _lastPosition, kVelocitySmoothing);
  } else if (_coasting) {
    Coast();
  } else if (!Travel().Contains(_content->LocalPosition())) {
    // The sizes may be out of date, so layouts run before the range is worked out again for the
    // clamp.
    Layout::RunPending();
    _content->SetLocalPosition(Nearest(Travel(), _content->LocalPosition()));
  }
  const Vec2 position = _content->LocalPosition();
  if (std::exchange(_lastPosition, position) != position) OnValueChanged.Invoke(NormalizedPosition());
}

void ScrollView::Coast() {
  for (const Touch& touch : Input::Touches()) {
    // Ends the glide only; `_coasting` stays set, so content beyond an end still springs back.
    if (touch.began && Self().WorldRect().Contains(touch.position)) _velocity = {};
  }
  const Vec2 position = _content->LocalPosition() + _velocity;
  const Vec2 within = Nearest(Travel(), position);
  const Vec2 beyond = position - within;
  _velocity =
      _velocity * Vec2{beyond.x != 0 ? kFrictionBeyondEnd : kFriction, beyond.y != 0 ? kFrictionBeyondEnd : kFriction};
  if (_velocity.Length() < kRestDistance && beyond.Length() < kRestDistance) StopMovement();
  // Takes back a fifth of the overshoot each frame: without speed, 100 becomes 80, then 64. Once
  // at rest, the content lands exactly on the end.
  _content->SetLocalPosition(_coasting && _elastic ? position - beyond * kSpringShare : within);
}

}  // namespace Korvane::Gushmore
