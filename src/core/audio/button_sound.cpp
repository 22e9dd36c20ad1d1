/*
 * Plays one click sound for the game's buttons through a single listener on the shared click
 * event, while each button's silent flag decides whether it takes part.
 */
#include "core/audio/button_sound.h"

#include "core/audio/play_sound.h"
#include "engine/widgets/button.h"

namespace Korvane::Gushmore {

GUSHMORE_COMPONENT(ButtonSound);

// The qualifier is needed: inside the class, the bare name would find this method, which takes no
// argument.
void ButtonSound::PlaySound() { Gushmore::PlaySound("button_click"); }

void ButtonSound::ListenChildren(const ObjectRef& object) {
  for (const auto& button : object->GetAllInChildren<Button>(Search::All)) button->SetSilent(false);
}

void ButtonSound::RemoveListener(const ObjectRef& object) {
  for (const auto& button : object->GetAllInChildren<Button>(Search::All)) button->SetSilent(true);
}

void ButtonSound::Start() { Button::OnAnyClick().Add(this, &ButtonSound::PlaySound); }

}  // namespace Korvane::Gushmore
