/*
 * Asks once a second whether a container is full, and blinks the sign for as long as one is.
 */
#include "extraction/collecting/barells_sign.h"

#include <utility>

#include "core/boot/context.h"
#include "core/extensions/game_extension_utils.h"
#include "extraction/background_game_context.h"
#include "extraction/containers/container_extraction_controller.h"

namespace Korvane::Gushmore {
namespace {

constexpr float kBlinkSeconds = 0.75F;
constexpr float kHideSeconds = 0.5F;

}  // namespace

GUSHMORE_COMPONENT(BarellsSign);

void BarellsSign::Awake() { Self().SetAlpha(0); }

void BarellsSign::Start() {
  // Checked only at `Start`; without the feature no watch begins and the sign stays invisible.
  if (Context::Features().IsAvailable(GameExtensionType::AFTER_TUTOR)) StartRoutine(Watch());
}

Routine BarellsSign::Watch() {
  while (true) {
    co_await Seconds(1);
    SetShown(BackgroundGameContext::ContainerExtractionController()->HasAtLeastOneFull());
  }
}

void BarellsSign::SetShown(bool shown) {
  // Stores the new state and compares the old one, so the poll does not restart the blink each
  // second.
  if (std::exchange(_signActivated, shown) == shown) return;
  // The blink never ends by itself and would go on against the fade-out.
  _fade.Kill();
  _fade = shown ? Tween::Fade(GetObject(), 1, kBlinkSeconds).Ease(Ease::Linear).Loops(Tween::kForever, LoopType::Yoyo)
                : Tween::Fade(GetObject(), 0, kHideSeconds);
}

}  // namespace Korvane::Gushmore
