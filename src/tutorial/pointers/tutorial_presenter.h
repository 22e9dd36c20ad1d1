#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/schedule/routine.h"
#include "tutorial/model/tutor.h"
#include "tutorial/pointers/tutorial_buttons_container.h"
#include "tutorial/pointers/tutorial_curtain.h"

namespace Korvane::Gushmore {

class SkinnedTutor;
class TutorialArrow;
class TutorialDublicateButton;

/// What a pointer inside a dialog lifts out of the dark: `object` is copied, and `button` within it can be tapped.
struct DialogControl {
  Ref<Object> object{};
  Ref<Button> button{};
};

/// A pointer at a control inside a dialog. It comes back each time the dialog opens.
struct DialogPointer {
  std::string dialog;
  /// Asked every frame until it finds the control.
  std::function<DialogControl()> find;
  /// Brings the control into view, `settleSeconds` before it is looked for.
  std::function<void()> prepare{};
  double settleSeconds = 0.01;
  ArrowData arrow{{0, -125}, true};
  /// Where in the world the copy stands, if not over the control.
  std::optional<Vec2> standAt{};
};

/// Puts the current step on screen: its character, arrows, copied controls and finger hints.
///
/// Whatever is still waiting to appear is abandoned when the step completes or the scene changes.
class TutorialPresenter final : public Tracked {
 public:
  TutorialPresenter();

  /// What is shown from now on belongs to this step.
  void BeginStep(TUTOR_NAME_ID step);
  /// Shows the step's character, arrow and copied button. `onPressed` hears of a tap on the copy.
  void Show(const Tutor& step, const Callback<TutorialButtonType>& onPressed);
  void ShowCharacter(TUTOR_NAME_ID step, TASK_PRODUCT_TYPE trigger, const TutorialSkinData& skin);
  bool IsCharacterShown() const;

  void PointInDialog(DialogPointer pointer);
  /// An arrow alone, after so many seconds. It goes with its target.
  void PointAt(const Ref<Object>& target, const ArrowData& arrow, double delay = 0);
  /// A copy that is only to be looked at, with an arrow, as soon as `find` gives an object.
  void Exhibit(std::function<Ref<Object>()> find, const ArrowData& arrow);

  /// Shows a finger working the lever once the pump stands. `onTouched` runs when the player takes over.
  void StartFingerAnimation(double delay, Action onTouched = nullptr);
  static void StopFingerAnimation();

  TutorialButtonsContainer& Buttons() { return _buttons; }
  TutorialCurtain& Curtain() { return _curtain; }

 private:
  void Abandon();
  void Run(Routine routine);
  Routine WaitForCurtain();
  Ref<TutorialArrow> AddArrow(const Ref<Object>& target, const ArrowData& arrow, bool isUi = true) const;
  Ref<TutorialDublicateButton> AddCopy(const Ref<Object>& original, const Ref<Button>& button,
                                       const Action& onClick = nullptr) const;
  void MakeRoomFor(const Object& target, const ArrowData& arrow) const;

  Routine CreateArrow(Ref<Object> target, ArrowData arrow, bool isUi, double delay);
  Routine HighlightButton(Ref<Object> target, Ref<Button> button, Action onClick);
  Routine CreateCustomPointer(DialogPointer pointer);
  Routine CreateExhibit(std::function<Ref<Object>()> find, ArrowData arrow);
  Routine PlayFingerAnimation(double delay, Action onTouched);

  TutorialButtonsContainer _buttons;
  TutorialCurtain _curtain;
  TUTOR_NAME_ID _step = TUTOR_NAME_ID::NULL_STEP;
  /// The last is the current step's; the others are on their way out.
  std::vector<Ref<SkinnedTutor>> _characters;
};

}  // namespace Korvane::Gushmore
