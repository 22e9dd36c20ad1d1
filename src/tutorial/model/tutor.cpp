/*
 * Holds the description of one step and carries out its completion. The setters return the step
 * itself, so that a scenario can describe it in one chain; the data and callbacks stored there are
 * read later, when steps are chosen and shown. Whether the step is finished is not stored in the
 * object but looked up by branch and id, which is why the completing methods can be const.
 */
#include "tutorial/model/tutor.h"

#include <algorithm>
#include <utility>

#include "tutorial/model/tutorial_utils.h"

namespace Korvane::Gushmore {

Tutor::Tutor(TUTOR_BRANCH branch, TUTOR_SUBBRANCH subbranch, TUTOR_NAME_ID id, TASK_PRODUCT_TYPE productType,
             TutorCallback onCompleteCallback, bool isActive)
    : _rawID(id),
      _branch(branch),
      _subbranch(subbranch),
      _productType(productType),
      _isActive(isActive),
      _onCompleteCallback(std::move(onCompleteCallback)) {}

// Leaves the single type at `NONE`, so that the events are read from the list alone.
Tutor::Tutor(TUTOR_BRANCH branch, TUTOR_SUBBRANCH subbranch, TUTOR_NAME_ID id,
             std::vector<TASK_PRODUCT_TYPE> productTypes, TutorCallback onCompleteCallback, bool isActive)
    : Tutor(branch, subbranch, id, TASK_PRODUCT_TYPE::NONE, std::move(onCompleteCallback), isActive) {
  _productTypes = std::move(productTypes);
}

Tutor& Tutor::SetWorkingLocation(LocationType location) {
  _workingLocation = location;
  return *this;
}

Tutor& Tutor::SetAnyWorkingLocation() {
  _anyWorkingLocation = true;
  return *this;
}

Tutor& Tutor::SetTargetLocationType(LocationType location) {
  _targetLocationType = location;
  return *this;
}

Tutor& Tutor::SetTargetPurcaseLocation(LocationType location) {
  _targetPurchaseLocation = location;
  return *this;
}

Tutor& Tutor::SetFinishCount(std::int64_t count) {
  _finishCount = count;
  return *this;
}

Tutor& Tutor::SetDialogClassName(std::string className) {
  _targetDialogClassName = std::move(className);
  return *this;
}

Tutor& Tutor::SetLocationUpgradeType(LocationUpgradeType upgrade) {
  _locationUpgradeType = upgrade;
  return *this;
}

Tutor& Tutor::SetSkinnedCharacter(TutorialSkinData character) {
  _tutorialSkinData = std::move(character);
  return *this;
}

Tutor& Tutor::HighlightTutorialButton(TutorialButtonType button, bool withInvokeImplementation) {
  _highlightedButtonType = button;
  _withInvokeImplementation = withInvokeImplementation;
  return *this;
}

// Overwrites the target of an earlier `SetTargetButtonType`, as that one does in turn; the later
// call wins.
Tutor& Tutor::SetTutorialArrow(TutorialArrowType arrow, TutorialButtonType target, ArrowData data, bool isUi) {
  _tutorialArrowType = arrow;
  _targetButtonType = target;
  _arrowData = data;
  _isUiArrow = isUi;
  return *this;
}

Tutor& Tutor::LeadToButton(TutorialButtonType button, TutorialArrowType arrow, ArrowData data) {
  return HighlightTutorialButton(button, true).SetTutorialArrow(arrow, button, data, true);
}

Tutor& Tutor::SetTargetButtonType(TutorialButtonType button) {
  _targetButtonType = button;
  return *this;
}

Tutor& Tutor::SetOnBeginCallback(TutorCallback callback) {
  _onBeginCallback = std::move(callback);
  return *this;
}

// Replaces the callback given to the constructor rather than adding to it.
Tutor& Tutor::SetOnCompleteCallback(TutorCallback callback) {
  _onCompleteCallback = std::move(callback);
  return *this;
}

// Tests add up and one that holds is enough, whereas a second `SetCustomUnlockType` replaces the
// first gate.
Tutor& Tutor::SetCustomDependency(CustomBoolAction test) {
  _boolActions.push_back(std::move(test));
  return *this;
}

Tutor& Tutor::SetCustomUnlockType(CustomBoolAction gate) {
  _isActiveAction = std::move(gate);
  return *this;
}

void Tutor::Begin() const {
  if (_onBeginCallback) _onBeginCallback();
}

bool Tutor::IsFinished() const { return TutorialUtils::IsFinished(_branch, _rawID); }

void Tutor::SetFinished(bool finished) const {
  // Has to be worked out before saving, which would make `IsFinished` true. Finishing twice runs
  // the callback once, but a step reopened with false runs it again when it is next finished.
  const bool completes = finished && !IsFinished();
  TutorialUtils::SetFinished(_branch, _rawID, finished);
  if (completes && _onCompleteCallback) _onCompleteCallback();
}

bool Tutor::IsCompletedNow() const {
  // With no tests `none_of` is true, so such a step is never finished here.
  if (std::ranges::none_of(_boolActions, [](const CustomBoolAction& test) { return test(); })) return false;
  SetFinished(true);
  return true;
}

}  // namespace Korvane::Gushmore
