/*
 * Ties an object's visibility and life to messages: the two staff messages switch it off and on,
 * and a completed step removes it if the id in the bundle equals the one from Setup.
 */
#include "tutorial/pointers/step_visual.h"

#include "core/messaging/messenger.h"
#include "engine/animation/tween.h"

namespace Korvane::Gushmore {

void StepVisual::Awake() {
  Messenger::AddListener(MessengerKeys::HIDE_TUTOR_STAFF, this, [this] { SetActive(false); });
  Messenger::AddListener(MessengerKeys::SHOW_TUTOR_STAFF, this, [this] { SetActive(true); });
  Messenger::AddListener(MessengerKeys::TUTOR_COMPLETED, this, [this](const Bundle& bundle) {
    if (bundle.Get<TUTOR_NAME_ID>(MessengerKeys::TASK_NAME) == _tutorialID) OnStepCompleted();
  });
}

void StepVisual::FadeIn() {
  Self().SetAlpha(0);
  Tween::Fade(GetObject(), 1, kFadeSeconds).Ease(Ease::Linear);
}

}  // namespace Korvane::Gushmore
