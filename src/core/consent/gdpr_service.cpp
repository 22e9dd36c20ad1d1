/*
 * Shows the consent panel unless an acceptance is stored, and turns the panel's answer into a
 * stored state and an event. The key contains the version of the terms, so after a version change
 * no answer is found and the player is asked again. A stored refusal does not skip the panel
 * either: only ACCEPTED does.
 */
#include "core/consent/gdpr_service.h"

#include <stdexcept>

#include "engine/base/preferences.h"
#include "engine/content/template.h"

namespace Korvane::Gushmore {

GdprService::GdprService(const GdprConfig& config, const Ref<Object>& dialogsParent)
    : _key("GdprService." + config.GetVersion()), _dialogsParent(dialogsParent) {}

void GdprService::ShowGdpr(bool remember) {
  _rememberChoose = remember;
  if (!_dialogsParent) throw std::logic_error("GDPR parent can contains a RectTransform component, check it.");
  if (GetGdprState() == GdprState::ACCEPTED) {
    Accepted.Invoke();
  } else {
    CallGdpr();
  }
}

GdprState GdprService::GetGdprState() const { return Preferences::GetEnum(_key, GdprState::WAITING_TO_ACCEPT); }

void GdprService::CallGdpr() {
  _gdprInstance = Template("gdpr/gdpr").Instantiate<GdprView>(_dialogsParent);
  _gdprInstance->Accepted.Add(this, &GdprService::OnAccept);
  _gdprInstance->Decline.Add(this, &GdprService::OnDecline);
}

void GdprService::OnAccept() {
  ClosePanel();
  if (_rememberChoose) Store(GdprState::ACCEPTED);
  Accepted.Invoke();
}

void GdprService::OnDecline() {
  ClosePanel();
  Store(GdprState::DECLINED);
  Declined.Invoke();
}

void GdprService::ClosePanel() {
  // The links go before the panel is destroyed, so a late press cannot give a second answer.
  _gdprInstance->ClearLinks();
  _gdprInstance->GetObject()->Destroy();
}

void GdprService::Store(GdprState state) const {
  Preferences::SetInt(_key, static_cast<int>(state));
  Preferences::Save();
}

}  // namespace Korvane::Gushmore
