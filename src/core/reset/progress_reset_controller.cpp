
/*
 * Runs the reset from button to restart: a click opens the dialog, and the action handed to that
 * dialog resets the progress and loads the boot scene. The button's visibility is decided once, in
 * `Awake`.
 */
#include "core/boot/gushmore_context.h"
#include "core/reset/progress_reset_dialog.h"
#include "core/reset/progress_reset_utils.h"
#include "engine/scene/scenes.h"
#include "extraction/containers/container_extraction_controller.h"
#include "ui/dialogs/oil_dialogs_container.h"

namespace Korvane::Gushmore {

/// Offers the reset button to a player who qualifies when the scene opens.
class ProgressResetController final : public Component {
 public:
  void Declare(Fields& fields) override { fields("resetButton", _resetButton); }

 private:
  void Awake() override {
    if (!_resetButton) return;
    _resetButton->OnClick.Add(this, &ProgressResetController::ShowResetDialog);
    _resetButton->SetActive(ProgressResetUtils::CanReset());
  }

  void ShowResetDialog() {
    // A click while another dialog is open does nothing, so that the two do not stack.
    if (Dialogs().HasActiveDialog()) return;
    Dialogs().ShowProgressResetDialog()->Setup({this, [] { ResetGameState(); }});
  }

  // The progress goes first, so that the calls after it, and the boot scene, meet the reset state.
  static void ResetGameState() {
    ProgressResetUtils::ResetProgress();
    Scenes::Find<ContainerExtractionController>()->GetDatas();
    Scenes::Load(GushmoreContext::kBootScene);
  }

  Ref<Button> _resetButton;
};

GUSHMORE_COMPONENT(ProgressResetController);

}  // namespace Korvane::Gushmore
