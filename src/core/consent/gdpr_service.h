#pragma once

#include <string>

#include "core/consent/gdpr_config.h"
#include "core/consent/gdpr_view.h"

namespace Korvane::Gushmore {

GUSHMORE_ENUM(GdprState, WAITING_TO_ACCEPT = 0, ACCEPTED = 1, DECLINED = 2)

/// Asks for consent unless this version of the terms has been accepted on this device.
class GdprService final : public Tracked {
 public:
  Event<> Accepted;
  Event<> Declined;

  GdprService(const GdprConfig& config, const Ref<Object>& dialogsParent);

  /// With a stored acceptance `Accepted` is raised inside the call. Without `remember` only a refusal is stored.
  void ShowGdpr(bool remember);
  GdprState GetGdprState() const;

 private:
  void CallGdpr();
  void OnAccept();
  void OnDecline();
  void ClosePanel();
  void Store(GdprState state) const;

  std::string _key;
  Ref<Object> _dialogsParent;
  Ref<GdprView> _gdprInstance;
  bool _rememberChoose = true;
};

}  // namespace Korvane::Gushmore
