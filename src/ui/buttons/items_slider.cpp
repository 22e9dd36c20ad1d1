/*
 * Places the items between the button and their laid-out positions by one progress value, 0 folded
 * and 1 spread. Start records the positions and folds the items; afterwards a change of _expanded
 * gives Update a new end to move towards.
 */
#include "ui/buttons/items_slider.h"

namespace Korvane::Gushmore {

GUSHMORE_COMPONENT(ItemsSlider);

void ItemsSlider::Declare(Fields& fields) { fields("animDuration", _animDuration)("button", _button)("items", _items); }

void ItemsSlider::SetExpanded(bool expanded, bool animated) {
  // Asking for the current state raises no event.
  if (expanded == _expanded) return;
  _expanded = expanded;
  if (!animated) SetProgress(expanded ? 1 : 0);
  OnExpandChanged.Invoke(expanded);
}

void ItemsSlider::Start() {
  _initPosition = _button->GetObject()->AnchoredPosition();
  for (const Ref<Object>& item : _items) _visiblePositions.push_back(item->AnchoredPosition());
  _expanded = false;
  SetProgress(0);
  _button->OnClick.Add(this, [this] { SetExpanded(!_expanded, true); });
}

void ItemsSlider::Update() {
  // The exact comparison works because SetProgress clamps to precisely 0 or 1.
  if (_progress == (_expanded ? 1 : 0)) return;
  // At 0.2 seconds, a frame of 0.05 moves the progress by a quarter.
  const float step = Time::Delta() / _animDuration;
  SetProgress(_expanded ? _progress + step : _progress - step);
}

void ItemsSlider::SetProgress(float progress) {
  _progress = Clamp01(progress);
  // Before Start there are no saved positions, so no item is moved.
  for (std::size_t index = 0; index < _visiblePositions.size(); ++index) {
    _items[index]->SetAnchoredPosition(Lerp(_initPosition, _visiblePositions[index], _progress));
  }
}

}  // namespace Korvane::Gushmore
