/*
 * Keeps a sideways list resting on one entry and tracks that entry's index. Select sets the index
 * and starts a slide; LateUpdate, when no pointer is down and no slide runs, works the index out
 * from the scroll position and eases the list towards it.
 */
#include "progression/forge/forge_scroll.h"

#include <algorithm>
#include <cmath>

#include "engine/content/registry.h"
#include "engine/input/input.h"
#include "engine/widgets/button.h"
#include "engine/widgets/scroll_view.h"

namespace Korvane::Gushmore {

namespace {

constexpr float kSlideSeconds = 0.5F;
/// The share of the way to the snap point that is covered in a frame.
constexpr float kSnapPull = 0.1F;

}  // namespace

GUSHMORE_COMPONENT(ForgeScroll);

void ForgeScroll::Declare(Fields& fields) { fields("scroll", _scroll)("left", _left)("right", _right); }

void ForgeScroll::Start() {
  _left->OnClick.Add(this, [this] { Select(_currentPosition - 1); });
  _right->OnClick.Add(this, [this] { Select(_currentPosition + 1); });
}

void ForgeScroll::Select(int position) {
  // The arrows may ask for a step past either end: with 5 entries, 5 becomes 4 and -1 becomes 0.
  _currentPosition = std::clamp(position, 0, LastPosition());
  _slide.Kill();
  _slide = Tween::Value(_scroll->NormalizedPosition().x, SnapPoint(_currentPosition), kSlideSeconds,
                        {_scroll, &ScrollView::SetHorizontalPosition});
}

void ForgeScroll::LateUpdate() {
  if (_scroll->IsDragging()) _slide.Kill();
  // During a slide the index is left alone, or the entries passed on the way would replace the
  // selected one.
  if (Input::IsPointerDown() || _slide.IsAlive()) return;
  const float value = Clamp01(_scroll->NormalizedPosition().x);
  // With 5 entries, a position of 0.6 gives 2.4 and so entry 2, whose snap point is 0.5; this
  // frame moves the list to 0.59.
  _currentPosition = static_cast<int>(std::lround(value * static_cast<float>(LastPosition())));
  _scroll->SetHorizontalPosition(std::lerp(value, SnapPoint(_currentPosition), kSnapPull));
}

int ForgeScroll::LastPosition() const {
  return std::max(static_cast<int>(_scroll->GetContent()->Children().size()) - 1, 0);
}

float ForgeScroll::SnapPoint(int position) const {
  return InverseLerp(0, static_cast<float>(LastPosition()), static_cast<float>(position));
}

}  // namespace Korvane::Gushmore
