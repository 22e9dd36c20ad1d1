/*
 * Instantiates the tutorial's templates by their content paths. The character, the UI arrow and
 * the blackout get a layer from Dialogs() as parent, while the world arrow and both hands are made
 * without one.
 */
#include "tutorial/pointers/tutorial_factories.h"

#include "engine/content/template.h"
#include "tutorial/characters/skinned_tutor.h"
#include "tutorial/pointers/tutorial_arrow.h"
#include "tutorial/pointers/tutorial_blackout.h"
#include "tutorial/pointers/tutorial_hand.h"
#include "ui/dialogs/oil_dialogs_container.h"

namespace Korvane::Gushmore {

Ref<SkinnedTutor> SkinnedFactory::CreateSkinnedCharacter() {
  return Template("tutorial/skinned_tutor").Instantiate<SkinnedTutor>(Dialogs().GetTutorialRectTransform());
}

// The new arrow has no step and no target yet: the caller has to call Setup and then PointAt.
Ref<TutorialArrow> TutorialArrowFactory::CreateUiArrow() {
  return Template("tutorial/tutorial_ui_arrow").Instantiate<TutorialArrow>(Dialogs().GetPointersRectTransform());
}

Ref<TutorialBlackout> TutorialBlackoutFactory::CreateUiBlackout() {
  return Template("tutorial/tutorial_blackout").Instantiate<TutorialBlackout>(Dialogs().GetPointersRectTransform());
}

Ref<TutorialArrow> TutorialArrowFactory::CreateArrow() {
  return Template("tutorial/tutorial_arrow").Instantiate<TutorialArrow>();
}

// One finger stroke takes two hands, this one and the pivot, which are passed to the pump
// together.
Ref<TutorialHand> TutorialHandFactory::CreateHandPress() {
  return Template("tutorial/handpress").Instantiate<TutorialHand>();
}

Ref<TutorialHand> TutorialHandFactory::CreateHandPressPivot() {
  return Template("tutorial/handpress_pivot").Instantiate<TutorialHand>();
}

}  // namespace Korvane::Gushmore
