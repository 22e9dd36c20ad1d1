#include "tutorial/pointers/tutorial_factories.h"

#include "engine/content/template.h"
#include "tutorial/characters/skinned_tutor.h"
#include "tutorial/pointers/tutorial_arrow.h"
#include "tutorial/pointers/tutorial_blackout.h"
#include "tutorial/pointers/tutorial_dublicate_button.h"
#include "tutorial/pointers/tutorial_hand.h"
#include "ui/dialogs/oil_dialogs_container.h"

namespace Korvane::Gushmore {

Ref<SkinnedTutor> TutorialFactories::CreateSkinnedCharacter() {
  return Template("tutorial/skinned_tutor").Instantiate<SkinnedTutor>(Dialogs().GetTutorialRectTransform());
}

Ref<TutorialArrow> TutorialFactories::CreateUiArrow() {
  return Template("tutorial/ui_arrow").Instantiate<TutorialArrow>(Dialogs().GetPointersRectTransform());
}

Ref<TutorialBlackout> TutorialFactories::CreateUiBlackout() {
  return Template("tutorial/blackout").Instantiate<TutorialBlackout>(Dialogs().GetPointersRectTransform());
}

Ref<TutorialDublicateButton> TutorialFactories::CreateDublicate() {
  return Object::Create("copy", Dialogs().GetDublicatedButtonsRectTransform())->Add<TutorialDublicateButton>();
}

Ref<TutorialArrow> TutorialFactories::CreateArrow() { return Template("tutorial/arrow").Instantiate<TutorialArrow>(); }

Ref<TutorialHand> TutorialFactories::CreateHandPress() {
  return Template("extraction/hand_press").Instantiate<TutorialHand>();
}

Ref<TutorialHand> TutorialFactories::CreateHandPressPivot() {
  return Template("extraction/hand_pivot").Instantiate<TutorialHand>();
}

}  // namespace Korvane::Gushmore
