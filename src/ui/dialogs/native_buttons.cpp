#include "ui/dialogs/native_buttons.h"

#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/scene/scenes.h"
#include "ui/dialogs/oil_dialogs_container.h"

namespace Korvane::Gushmore {

namespace {

constexpr const char* kHomeScene = "home";

}  // namespace

GUSHMORE_COMPONENT(NativeButtons);

void NativeButtons::FixedUpdate() {
  if (Input::TakeBackKey()) HandleNativeInput();
}

void NativeButtons::HandleNativeInput() {
  // Closing the dialog that put the overlay up would leave nobody to take it down.
  if (Dialogs().IsProgressShown() || Dialogs().OnBackKey()) return;
  if (Scenes::ActiveName() != kHomeScene) return Scenes::Load(kHomeScene);
  ShowExitDialog();
}

void NativeButtons::ShowExitDialog() {
  Dialogs().ShowBeautifulTwoButtonsDialog(BeautifulThreeButtonDialogStyle::NONE, "exit", "exit_message",
                                          Action::Unowned(&Engine::RequestQuit));
}

}  // namespace Korvane::Gushmore
