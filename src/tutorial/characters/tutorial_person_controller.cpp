/*
 * Puts a tutorial message on screen from a template and takes it away again, either when its
 * button is tapped or when its time runs out.
 */
#include "tutorial/characters/tutorial_person_controller.h"

#include "engine/scene/scenes.h"
#include "engine/text/text.h"
#include "engine/widgets/button.h"
#include "locations/bank/sell_oil_dialog.h"
#include "ui/dialogs/oil_dialogs_container.h"

namespace Korvane::Gushmore {

namespace {

constexpr const char* kTemplate = "dialogs/tutor/prefab";

}  // namespace

GUSHMORE_COMPONENT(TutorialPersonController);

void OilDialogsContainer::ShowTutorialDialog(LocationType, const std::string& messageKey, Action action,
                                             float duration) {
  Make<TutorialPersonController>(kTemplate)->ShowTutorial(messageKey, action, duration);
}

void OilDialogsContainer::ShowTutorialDialog(LocationType, const std::string& messageKey, float value, Action action,
                                             float duration) {
  Make<TutorialPersonController>(kTemplate)->ShowTutorial(messageKey, value, action, duration);
}

void TutorialPersonController::Declare(Fields& fields) { fields("messageText", _messageText); }

void TutorialPersonController::ShowTutorial(const std::string& messageKey, const Action& handler, float waitDuration) {
  // The timer runs beside the tap, so with 5 seconds given a tap after 2 still closes the person
  // early.
  if (waitDuration > 0) Invoke(waitDuration, &TutorialPersonController::Hide);
  // `handler` is captured by value because the caller's reference may be gone by the time of the
  // tap.
  Get<Button>()->OnClick.Add(this, [this, handler] {
    if (const auto deal = Scenes::Find<SellOilDialog>()) deal->Hide();
    handler();
    // Comes last because it destroys the component that owns this listener.
    Hide();
  });
  _messageText->SetTerm(messageKey);
}

void TutorialPersonController::ShowTutorial(const std::string& messageKey, float value, const Action& handler,
                                            float waitDuration) {
  ShowTutorial(messageKey, handler, waitDuration);
  _messageText->SetParameter("VALUE", value);
}

}  // namespace Korvane::Gushmore
