/*
 * Ties a scene object to its upgrades and carries out the visibility decided for it from outside.
 * SetVisible records the target first, so a repeated request does nothing and a new one replaces
 * the fade under way. The objects in _preventObjects are switched separately, at once and without
 * a fade.
 */
#include "extraction/upgrade_views/location_upgrade_view.h"

namespace Korvane::Gushmore {

namespace {

constexpr float kFadeSeconds = 1;

}  // namespace

GUSHMORE_COMPONENT(LocationUpgradeView);

void LocationUpgradeView::Declare(Fields& fields) {
  fields("requiredUpgrade", _requiredUpgrade)("requiredMachineUpgrade", _requiredMachineUpgrade);
  fields("conflictingUpgrades", _conflictingUpgrades)("preventObjects", _preventObjects);
  fields("isMachine", _isMachine)("isHomeLocation", _isHomeLocation);
}

bool LocationUpgradeView::IsClearedAway() const {
  return _requiredUpgrade == LocationUpgradeType::SIBERIA_REMOVE_HOUSE ||
         _requiredUpgrade == LocationUpgradeType::SIBERIA_REMOVE_FOREST;
}

void LocationUpgradeView::SetVisible(bool visible, bool effect) {
  if (visible == _visible) return;
  _visible = visible;
  // The old fade would otherwise go on driving the same alpha.
  _fade.Kill();

  const float alpha = visible ? 1 : 0;
  if (!effect) {
    Self().SetAlpha(alpha);
    SetActive(visible);
    return;
  }
  // A fade-in needs an active object from its start, while a fade-out deactivates it only on
  // completion.
  if (visible) SetActive(true);
  _fade = Tween::Fade(GetObject(), alpha, kFadeSeconds).OnComplete(this, [this] { SetActive(_visible); });
}

void LocationUpgradeView::SetPreventsVisible(bool visible) {
  for (const Ref<Object>& object : _preventObjects) {
    if (object) object->SetActive(visible);
  }
}

// _preventObjects and the current visibility stay this view's own.
void LocationUpgradeView::Set(const LocationUpgradeView& view) {
  _requiredUpgrade = view._requiredUpgrade;
  _requiredMachineUpgrade = view._requiredMachineUpgrade;
  _conflictingUpgrades = view._conflictingUpgrades;
  _isMachine = view._isMachine;
  _isHomeLocation = view._isHomeLocation;
}

}  // namespace Korvane::Gushmore
