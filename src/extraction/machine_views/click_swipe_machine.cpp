/*
 * Joins a button and a lever in one pump. Pressing the button gives a drop at once, while the
 * lever's detector feeds its progress to the base view, which springs back when nobody controls
 * it. The hint swings a copied hand and blocks touch on both parts until StopFingerAnim restores
 * them.
 */
#include "extraction/machine_views/click_swipe_machine.h"

#include "core/boot/context.h"
#include "core/save/abstract_data_helper.h"
#include "progression/bonuses/bonuses_utils.h"
#include "tutorial/model/tutorial_type.h"
#include "ui/dialogs/oil_dialogs_container.h"

namespace Korvane::Gushmore {
namespace {

constexpr float kRestoreSpeed = 1;
constexpr float kTutorSwingSeconds = 0.4F;
constexpr float kTutorSeconds = 5;

}  // namespace

GUSHMORE_COMPONENT(ClickSwipeMachine);

void ClickSwipeMachine::Declare(Fields& fields) {
  MachineView::Declare(fields);
  fields("click", _click)("detector", _detector)("fingerOnPivot", _fingerOnPivot);
  fields("fingerPos", _fingerPos)("fingerPos1", _fingerPos1)("startAngle", _startAngle)("endAngle", _endAngle);
}

void ClickSwipeMachine::Awake() {
  MachineView::Awake();
  _click->HeldChanged.Add(this, &ClickSwipeMachine::OnButtonHeld);
  _detector->ProgressChanged.Add(this, &ClickSwipeMachine::SetProgress);
  _detector->ControlChanged.Add(this, &ClickSwipeMachine::OnControlChanged);
}

void ClickSwipeMachine::Update() {
  if (!IsControlled()) SpringBack(kRestoreSpeed);
}

void ClickSwipeMachine::OnApplicationPause(bool) {
  // Runs on pausing and on resuming alike, so a button held when the app went away does not stay
  // held if its release goes unreported.
  _isClick = false;
  _click->ShowOn(false);
}

void ClickSwipeMachine::OnButtonHeld(bool held) {
  _isClick = held;
  // Only the press gives a drop; letting go just clears the flag.
  if (!held) return;
  _hands.Clear();
  DropActivation();
}

void ClickSwipeMachine::OnControlChanged(bool controlling) {
  ControlChanged(controlling);
  // The lever may have sprung back since the last grip, so the detector takes up its present
  // progress instead of jumping to an older one.
  if (controlling) _detector->SetProgress(Progress());
}

void ClickSwipeMachine::StartFingerTutor() {
  const std::string shownKey = EnumName(TutorialType::HELP_CLICK_SWIPE_MACHINE);
  // Returning before the flag is written means that a hint withheld during the automatic bonus can
  // still appear later.
  if (Context::DataHelper().GetLong(shownKey) != 0 || BonusesUtils::IsAuto()) return;
  Context::DataHelper().SetLong(shownKey, 1);
  PlayFingerAnim(nullptr, nullptr, _fingerOnPivot, kTutorSwingSeconds);
  // The toast's callback ends the hint, which also gives touch back.
  Dialogs().ShowToast("help_click_swipe", "tint", {this, &ClickSwipeMachine::StopFingerAnim}, kTutorSeconds);
}

void ClickSwipeMachine::PlayFingerAnim(const Ref<Object>&, const Ref<Object>&, const Ref<Object>& fingerOnPivot,
                                       float duration) {
  _hands.Clear();
  SetTouchable(false);
  _click->ShowOn(true);
  HintHands::Swing(_hands.PlaceCopy(fingerOnPivot, _fingerPos), _startAngle, _endAngle, duration);
  ActivatePushHand(fingerOnPivot);
}

void ClickSwipeMachine::StopFingerAnim() {
  _hands.Clear();
  SetTouchable(true);
  // The hint showed the button as pressed without changing the held flag, so the true look is
  // restored from it.
  _click->ShowOn(_isClick);
}

void ClickSwipeMachine::SetTouchable(bool touchable) {
  _click->GetObject()->SetTouchable(touchable);
  _detector->GetObject()->SetTouchable(touchable);
}

}  // namespace Korvane::Gushmore
