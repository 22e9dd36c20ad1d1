/*
 * Puts a step's characters, arrows and control copies on screen. BeginStep clears the way for a
 * step, then Show and the other entry points start routines owned by this object, so that Abandon
 * can stop them together. The routines wait for delays, dialogs or the curtain, and test their
 * handles again afterwards because objects may have gone meanwhile. Arrows, copies and blackouts
 * receive _step through Setup, which lets them remove themselves when that step completes.
 */
#include "tutorial/pointers/tutorial_presenter.h"

#include <algorithm>
#include <utility>

#include "core/messaging/messenger.h"
#include "engine/scene/scenes.h"
#include "engine/scene/screen.h"
#include "extraction/hand/machine_extraction_controller.h"
#include "extraction/machine_views/swipe_machine_view.h"
#include "tutorial/characters/skinned_tutor.h"
#include "tutorial/pointers/open_dialogs.h"
#include "tutorial/pointers/tutorial_arrow.h"
#include "tutorial/pointers/tutorial_blackout.h"
#include "tutorial/pointers/tutorial_dublicate_button.h"
#include "tutorial/pointers/tutorial_factories.h"
#include "tutorial/pointers/tutorial_hand.h"
#include "ui/dialogs/oil_dialogs_container.h"

namespace Korvane::Gushmore {

namespace {

constexpr double kPointerDelay = 0.25;
constexpr float kStrokeSeconds = 0.3F;
/// The room that a bobbing arrow takes, in the world.
constexpr Vec2 kArrowRoom{1, 1.9F};
/// For a caption that hangs out of its control.
constexpr Vec2 kControlMargin{0, 0.6F};

}  // namespace

// A routine that is still waiting would otherwise put up its pointer after the step or the scene
// has ended. The listener does not look at the step's id, so the completion of any step stops the
// routines.
TutorialPresenter::TutorialPresenter() {
  Scenes::OnUnloading().Add(this, &TutorialPresenter::Abandon);
  Messenger::AddListener(MessengerKeys::TUTOR_COMPLETED, this, &TutorialPresenter::Abandon);
}

void TutorialPresenter::Abandon() { Scheduler::StopRoutines(this); }

void TutorialPresenter::Run(Routine routine) { Scheduler::Start(this, std::move(routine)); }

// Call this before Show. Routines read _step when they create a visual, not when they start, so
// the old ones must stop before the id changes.
void TutorialPresenter::BeginStep(TUTOR_NAME_ID step) {
  Abandon();
  _step = step;
  _curtain.Reset();
}

void TutorialPresenter::Show(const Tutor& step, const Callback<TutorialButtonType>& onPressed) {
  const bool hasArrow = step.GetTutorialArrowType() != TutorialArrowType::NONE;
  const TutorialButtonType highlighted = step.HighlightedButtonType();
  const bool hasCopy = highlighted != TutorialButtonType::NONE;
  const Ref<TutorialButton> target =
      hasArrow || hasCopy ? _buttons.GetTutorialButton(step.TargetButtonType()) : nullptr;

  // A character who waits for a tap on a missing button would block the screen for good.
  const auto& skin = step.GetTutorialSkinData();
  // With a highlight, no target and skipable false, nobody appears. With only an arrow and no
  // target, the character still speaks.
  if (skin && (target || !hasCopy || skin->skipable)) ShowCharacter(step.RawID(), step.ProductType(), *skin);
  if (!target) return;

  // Comes after ShowCharacter, because only the newest character is asked to keep clear.
  MakeRoomFor(*target->GetObject(), step.GetArrowData());
  if (hasArrow) Run(CreateArrow(target->GetObject(), step.GetArrowData(), step.IsUiArrow(), kPointerDelay));
  if (!hasCopy) return;
  // With a null button the copy takes no taps, so onPressed is not called either.
  Run(HighlightButton(target->GetObject(), step.WithInvokeImplementation() ? target->GetButton() : nullptr,
                      Action::Unowned([onPressed, highlighted] { onPressed(highlighted); })));
}

void TutorialPresenter::ShowCharacter(TUTOR_NAME_ID step, TASK_PRODUCT_TYPE trigger, const TutorialSkinData& skin) {
  std::erase_if(_characters, [](const Ref<SkinnedTutor>& character) { return !character; });
  _characters.push_back(SkinnedFactory::CreateSkinnedCharacter());
  _characters.back()->InitializeSkinnedTutor(step, trigger, skin);
}

bool TutorialPresenter::IsCharacterShown() const {
  return std::ranges::any_of(_characters,
                             [](const Ref<SkinnedTutor>& character) { return character && character->IsActive(); });
}

void TutorialPresenter::PointInDialog(DialogPointer pointer) { Run(CreateCustomPointer(std::move(pointer))); }

void TutorialPresenter::PointAt(const Ref<Object>& target, const ArrowData& arrow, double delay) {
  Run(CreateArrow(target, arrow, true, delay));
}

void TutorialPresenter::Exhibit(std::function<Ref<Object>()> find, const ArrowData& arrow) {
  Run(CreateExhibit(std::move(find), arrow));
}

void TutorialPresenter::StartFingerAnimation(double delay, Action onTouched) {
  Run(PlayFingerAnimation(delay, std::move(onTouched)));
}

void TutorialPresenter::StopFingerAnimation() {
  if (const auto pump = Scenes::Find<SwipeMachineView>()) pump->StopFingerAnim();
}

Ref<TutorialArrow> TutorialPresenter::AddArrow(const Ref<Object>& target, const ArrowData& arrow, bool isUi) const {
  const auto pointer = isUi ? TutorialArrowFactory::CreateUiArrow() : TutorialArrowFactory::CreateArrow();
  pointer->Setup(_step);
  pointer->PointAt(target, arrow);
  return pointer;
}

Ref<TutorialDublicateButton> TutorialPresenter::AddCopy(const Ref<Object>& original, const Ref<Button>& button,
                                                        const Action& onClick) const {
  const auto copy =
      Object::Create("copy", Dialogs().GetDublicatedButtonsRectTransform())->Add<TutorialDublicateButton>();
  copy->Setup(_step);
  copy->Copy(original, button, onClick);
  return copy;
}

// Joins the arrow's room and the control into one rectangle in world units; the arrow's offset is
// scaled from the canvas first. The margin is shared by both sides: a control 2 wide and 1 high
// counts as 2 by 1.6, which is 0.3 more above and below.
void TutorialPresenter::MakeRoomFor(const Object& target, const ArrowData& arrow) const {
  if (_characters.empty() || !_characters.back()) return;
  const Rect room = Rect::Around(target.Position() + arrow.offset * Screen::kCanvasScale, kArrowRoom);
  const Rect control = Rect::Around(target.WorldRect().Centre(), target.WorldRect().Size() + kControlMargin);
  _characters.back()->KeepClearOf(control.Including(room.min).Including(room.max));
}

Routine TutorialPresenter::WaitForCurtain() {
  while (_curtain.IsDown()) co_await NextFrame();
}

Routine TutorialPresenter::CreateArrow(Ref<Object> target, ArrowData arrow, bool isUi, double delay) {
  co_await Seconds(delay);
  // Checked after the delay, since a dialog may open during it. The target may also vanish in
  // either wait, hence the test that follows both.
  co_await WaitForCurtain();
  if (!target) co_return;
  const Ref<TutorialArrow> pointer = AddArrow(target, arrow, isUi);
  while (target) co_await NextFrame();
  // Follow would leave the arrow standing at its last place once the target is gone, so the
  // routine stays alive to remove it.
  if (pointer) pointer->ForceDestroy();
}

Routine TutorialPresenter::HighlightButton(Ref<Object> target, Ref<Button> button, Action onClick) {
  // The map's markers take their looks a moment after the scene starts.
  if (Scenes::ActiveName() == "map") co_await RealSeconds(kPointerDelay);
  // On the map the two waits add up to 0.5 seconds; elsewhere it is 0.25.
  co_await RealSeconds(kPointerDelay);
  co_await WaitForCurtain();
  if (target) AddCopy(target, button, onClick);
}

Routine TutorialPresenter::CreateCustomPointer(DialogPointer pointer) {
  // Each pass serves one opening of the dialog, so a player who closes it and opens it again gets
  // the pointer again. The loop has no exit of its own and runs until Abandon.
  while (true) {
    while (!FindOpenDialog(pointer.dialog)) co_await NextFrame();
    const Ref<Dialog> dialog = FindOpenDialog(pointer.dialog);
    const auto isOpen = [dialog] { return dialog && dialog->Visible(); };
    // Expected as soon as it is found, or the curtain would hide the tutorial because of the very
    // dialog it points into.
    _curtain.Expect(dialog);

    // Every pass yields here at least once, even if the dialog is found but not visible and the
    // pass starts over.
    co_await NextFrame();
    if (isOpen() && pointer.prepare) pointer.prepare();
    co_await RealSeconds(pointer.settleSeconds);
    while (isOpen() && (_curtain.IsDown() || !pointer.find().object)) co_await NextFrame();
    if (!isOpen()) continue;

    const DialogControl control = pointer.find();
    const Ref<TutorialBlackout> blackout = TutorialBlackoutFactory::CreateUiBlackout();
    blackout->Setup(_step);
    const Ref<TutorialDublicateButton> copy = AddCopy(control.object, control.button);
    // Moved before the arrow and the room are worked out, since both use the copy's position.
    if (pointer.standAt) copy->StandAt(*pointer.standAt);
    const Ref<TutorialArrow> arrow = AddArrow(copy->Focus(), pointer.arrow);
    MakeRoomFor(*copy->Focus(), pointer.arrow);

    while (isOpen()) co_await NextFrame();
    // The step is not complete when its dialog closes, so these would not remove themselves.
    blackout->ForceDestroy();
    copy->ForceDestroy();
    arrow->ForceDestroy();
  }
}

Routine TutorialPresenter::CreateExhibit(std::function<Ref<Object>()> find, ArrowData arrow) {
  // At least one frame passes before the first search, and find is not called while the curtain is
  // down.
  do {
    co_await NextFrame();
  } while (_curtain.IsDown() || !find());
  const Ref<Object> copy = AddCopy(find(), nullptr)->Focus();
  AddArrow(copy, arrow);
  MakeRoomFor(*copy, arrow);
}

Routine TutorialPresenter::PlayFingerAnimation(double delay, Action onTouched) {
  if (delay > 0) co_await Seconds(delay);
  const auto extraction = Scenes::Find<MachineExtractionController>();
  if (!extraction) co_return;
  while (!extraction->IsMachineReady()) co_await NextFrame();
  const auto pump = extraction->GetActiveMachine().As<SwipeMachineView>();
  if (!pump) co_return;

  pump->PlayFingerSwipeAnim(TutorialHandFactory::CreateHandPress()->GetObject(),
                            TutorialHandFactory::CreateHandPressPivot()->GetObject(), kStrokeSeconds);
  // Without a callback the finger keeps moving until something else stops it, such as
  // StopFingerAnimation.
  if (!onTouched) co_return;
  pump->SubscribeTouchedAction({this, [this, pump, onTouched] {
                                  // Unsubscribing first keeps a second touch from running
                                  // onTouched again. The callback comes last, so a finger
                                  // animation that it starts is not stopped here.
                                  pump->UnsubscribeTouchedAction(this);
                                  pump->StopFingerAnim();
                                  onTouched();
                                }});
}

}  // namespace Korvane::Gushmore
