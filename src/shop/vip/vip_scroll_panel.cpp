/*
 * Turns pages on a timer, to and fro, with a dot that marks the page in view. AutoScroll waits,
 * scrolls and moves the dot; a drag stops it, and Snap settles on the nearest page before starting
 * it again. `_curChildIndex` is shared by all of them: LightDot uses it for the dot and then moves
 * it on, so between turns it names the next page, not the visible one. Any scroll must therefore
 * start before LightDot is called.
 */
#include "shop/vip/vip_scroll_panel.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "engine/widgets/scroll_view.h"

namespace Korvane::Gushmore {
namespace {

constexpr float kDotFadeSeconds = 0.4F;
constexpr float kDragFadeSeconds = 1;
constexpr float kSnapDelay = 0.5F;
constexpr float kSnapFadeSeconds = 0.3F;
constexpr float kSnapSeconds = 0.6F;

}  // namespace

GUSHMORE_COMPONENT(VipScrollPanel);

void VipScrollPanel::Declare(Fields& fields) {
  fields("scrollInterval", _scrollInterval)("scrollTime", _scrollTime)("startElementIndex", _startElementIndex);
  fields("dots", _dots)("fillDot", _fillDot);
}

void VipScrollPanel::StartPanel() {
  // Clears what an earlier start left running, so that only one AutoScroll loop turns the pages.
  StopAutoScroll();
  _stopped = false;
  _rightDirection = true;
  _curChildIndex = _startElementIndex;
  // Must come before LightDot, which moves the index on. With four dots, index 1 gives the
  // position 1 / 3.
  Get<ScrollView>()->SetHorizontalPosition(CurrentPosition());
  LightDot(0);
  StartRoutine(AutoScroll());
}

void VipScrollPanel::StopPanel() {
  _stopped = true;
  StopAutoScroll();
}

Routine VipScrollPanel::AutoScroll() {
  while (true) {
    co_await Seconds(_scrollInterval);
    ScrollToCurrent(_scrollTime);
    // The dot is done fading after 0.4 s, while the scroll may still run. Moving the index on then
    // does no harm, as the scroll took its target when it started.
    Tween::Fade(_fillDot, 0, kDotFadeSeconds).OnComplete(this, [this] { LightDot(kDotFadeSeconds); });
  }
}

void VipScrollPanel::OnBeginDrag(const PointerEvent&) {
  StopAutoScroll();
  Tween::Fade(_fillDot, 0, kDragFadeSeconds);
}

void VipScrollPanel::OnEndDrag(const PointerEvent&) {
  // The end of a drag must not set a stopped panel going again.
  if (_stopped) return;
  StopAllRoutines();
  StartRoutine(Snap());
}

Routine VipScrollPanel::Snap() {
  co_await Seconds(kSnapDelay);
  const float page = Get<ScrollView>()->NormalizedPosition().x * static_cast<float>(LastIndex());
  // With four pages, a position of 0.4 gives 1.2 and so page 1. The clamp catches a view pulled
  // past its end: 1.2 gives 3.6, rounds to 4 and is held at 3.
  _curChildIndex = std::clamp(static_cast<int>(std::nearbyint(page)), 0, LastIndex());
  ScrollToCurrent(kSnapSeconds);
  // Hooked to the tween that ScrollToCurrent has just stored, so the waiting time for the next
  // page starts only when the snap is over.
  _scrolling.OnComplete(this, [this] { StartRoutine(AutoScroll()); });
  LightDot(kSnapFadeSeconds);
}

void VipScrollPanel::StopAutoScroll() {
  StopAllRoutines();
  _scrolling.Kill();
  Tween::KillAll(_fillDot);
}

void VipScrollPanel::ScrollToCurrent(float seconds) {
  _scrolling = Tween::Value(Get<ScrollView>()->NormalizedPosition().x, CurrentPosition(), seconds,
                            {this, [this](float position) { Get<ScrollView>()->SetHorizontalPosition(position); }});
}

void VipScrollPanel::LightDot(float seconds) {
  // Stops a fade-out still running from an earlier turn or drag, which would work against the
  // fade-in below.
  Tween::KillAll(_fillDot);
  _fillDot->SetLocalPosition(_dots.at(static_cast<std::size_t>(_curChildIndex))->LocalPosition());
  Tween::Fade(_fillDot, 1, seconds);
  AppendCurIndex();
}

void VipScrollPanel::AppendCurIndex() {
  // Turns round at the ends before stepping, which keeps the index in range: three pages go 0, 1,
  // 2, 1, 0.
  if (_curChildIndex == 0) _rightDirection = true;
  if (_curChildIndex == LastIndex()) _rightDirection = false;
  _curChildIndex += _rightDirection ? 1 : -1;
}

}  // namespace Korvane::Gushmore
