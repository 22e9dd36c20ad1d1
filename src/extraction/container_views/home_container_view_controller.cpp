/*
 * Swaps the home barrel when the active kind changes. `ShowActiveBarrel` removes the old view and
 * starts loading the new template, and `PlaceBarrel` builds the view from `_type` when the load
 * reports back.
 */
#include "extraction/container_views/home_container_view_controller.h"

#include <utility>

#include "core/messaging/messenger.h"
#include "extraction/container_views/home_container_view.h"
#include "extraction/containers/home_container_utils.h"

namespace Korvane::Gushmore {

GUSHMORE_COMPONENT(HomeContainerViewController);

void HomeContainerViewController::Declare(Fields& fields) { fields("prefabsContainer", _prefabsContainer); }

void HomeContainerViewController::OnEnable() {
  ShowActiveBarrel();
  Messenger::AddListener(MessengerKeys::ACTIVE_HOME_CONTAINER_CHANGED, this,
                         &HomeContainerViewController::ShowActiveBarrel);
}

void HomeContainerViewController::OnDisable() { Messenger::RemoveListeners(this); }

void HomeContainerViewController::ShowActiveBarrel() {
  const HomeContainerType kind = HomeContainerUtils::GetActiveHomeContainerType();
  // Stores the new kind and compares the old one, so enabling again with the same kind keeps the
  // barrel. The first call always passes, since the active kind is never `NONE`.
  if (std::exchange(_type, kind) == kind) return;
  if (_containerView) _containerView->GetObject()->Destroy();
  _containerView = nullptr;
  _barrelCreated = false;
  // A load still running for the previous kind must not call `PlaceBarrel` for the new one.
  _load.Stop();
  // A kind without a template shows no barrel.
  if (const Template* barrel = _prefabsContainer->GetBarrelReference(kind))
    _load = barrel->LoadAsync({this, &HomeContainerViewController::PlaceBarrel});
}

void HomeContainerViewController::PlaceBarrel() {
  _containerView = _prefabsContainer->GetBarrelReference(_type)->Instantiate<HomeContainerView>(this);
  _containerView->SetKind(_type);
  BarrelLoaded.Invoke();
  _barrelCreated = true;
}

}  // namespace Korvane::Gushmore
