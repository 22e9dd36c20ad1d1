/*
 * Runs two things side by side: a routine that lights the drops over time, and the consent
 * request. Acceptance initialises the services, whose completion starts the wait that ends in the
 * home scene; refusal quits. The bar stops one drop short until LoadHome fills it, so it shows
 * time passed, not work done.
 */
#include "core/logo/logo_controller.h"

#include "core/publisher/tessel_controller.h"
#include "engine/animation/tween.h"
#include "engine/engine.h"
#include "engine/scene/scenes.h"
#include "platform/platform.h"

namespace Korvane::Gushmore {

GUSHMORE_COMPONENT(LogoController);

void LogoController::Declare(Fields& fields) {
  fields("gdprConfig", _gdprConfig)("gdprParent", _gdprParent)("progressbar", _logoProgressbar);
  fields("versionText", _versionText)("loopedLoading", _loopedLoading)("turnSeconds", _turnSeconds);
  fields("duration", _duration);
}

void LogoController::Start() {
  _versionText->SetText(Platform::Device().AppVersion());
  _logoProgressbar->SetProgress(0);
  Tween::RotateBy(_loopedLoading, -360, _turnSeconds).Ease(Ease::Linear).Loops(Tween::kForever);

  _gdprService.emplace(*_gdprConfig, _gdprParent);
  _gdprService->Accepted.Add(this, &LogoController::InitTessel);
  _gdprService->Declined.Add(this, [] { Engine::RequestQuit(); });
  _gdprService->ShowGdpr(true);
  StartRoutine(Fill());
}

void LogoController::InitTessel() {
  Context::TesselController().Initialize(Context::AdsHelper(), {this, [this] { StartRoutine(LoadHome()); }});
}

// With 5 drops and a duration of 2 seconds, lights drops 0 to 3 at half-second steps and leaves
// drop 4 to LoadHome. A single drop gives no steps, so the division is not reached.
Routine LogoController::Fill() {
  const int steps = _logoProgressbar->GetDropsCount() - 1;
  for (int drop = 0; drop < steps; ++drop) {
    co_await RealSeconds(_duration / static_cast<float>(steps));
    _logoProgressbar->SetProgress(drop);
  }
}

Routine LogoController::LoadHome() {
  co_await RealSeconds(_duration);
  _logoProgressbar->SetAllProgress();
  // Lets the last drop be drawn: the scene changes before this frame is.
  co_await NextFrame();
  Scenes::Load("home");
  Tween::KillAll(_loopedLoading);
}

}  // namespace Korvane::Gushmore
