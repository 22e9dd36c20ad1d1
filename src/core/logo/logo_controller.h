#pragma once

#include <optional>

#include "core/consent/gdpr_service.h"
#include "core/logo/logo_progressbar.h"
#include "engine/text/text.h"

namespace Korvane::Gushmore {

/// Leads from the loading screen, through consent and the start of the services, to the home scene.
class LogoController final : public Component {
 public:
  void Declare(Fields& fields) override;

 private:
  void Start() override;

  void InitTessel();
  Routine Fill();
  Routine LoadHome();

  Asset<GdprConfig> _gdprConfig;
  Ref<Object> _gdprParent;
  Ref<LogoProgressbar> _logoProgressbar;
  Ref<Text> _versionText;
  Ref<Object> _loopedLoading;
  float _turnSeconds = 1;
  float _duration = 1;
  std::optional<GdprService> _gdprService;
};

}  // namespace Korvane::Gushmore
