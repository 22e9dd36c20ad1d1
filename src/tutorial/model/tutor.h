#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/ref.h"
#include "extraction/upgrades/location_upgrade_type.h"
#include "locations/table/location_type.h"
#include "tutorial/model/arrow_data.h"
#include "tutorial/model/tutor_branch.h"
#include "tutorial/model/tutor_name_id.h"
#include "tutorial/model/tutor_subbranch.h"
#include "tutorial/model/tutor_trigger.h"
#include "tutorial/model/tutorial_arrow_type.h"
#include "tutorial/model/tutorial_button_type.h"
#include "tutorial/model/tutorial_skin_data.h"

namespace Korvane::Gushmore {

/// One tutorial step: what it shows, what completes it, and what runs when it begins and ends.
///
/// Its callbacks may refer to the branch that owns it.
class Tutor final : public Tracked {
 public:
  using TutorCallback = std::function<void()>;
  using CustomBoolAction = std::function<bool()>;

  Tutor(TUTOR_BRANCH branch, TUTOR_SUBBRANCH subbranch, TUTOR_NAME_ID id, TASK_PRODUCT_TYPE productType,
        TutorCallback onCompleteCallback = {}, bool isActive = true);
  /// A step that any of several events completes.
  Tutor(TUTOR_BRANCH branch, TUTOR_SUBBRANCH subbranch, TUTOR_NAME_ID id, std::vector<TASK_PRODUCT_TYPE> productTypes,
        TutorCallback onCompleteCallback = {}, bool isActive = true);

  Tutor& SetWorkingLocation(LocationType location);
  Tutor& SetAnyWorkingLocation();
  Tutor& SetTargetLocationType(LocationType location);
  Tutor& SetTargetPurcaseLocation(LocationType location);
  Tutor& SetFinishCount(std::int64_t count);
  Tutor& SetDialogClassName(std::string className);
  Tutor& SetLocationUpgradeType(LocationUpgradeType upgrade);
  Tutor& SetSkinnedCharacter(TutorialSkinData character);
  /// Shows a copy of the button, which forwards its click if `withInvokeImplementation`.
  Tutor& HighlightTutorialButton(TutorialButtonType button, bool withInvokeImplementation);
  /// The arrow lies in the dialog layer if `isUi`, else in the world.
  Tutor& SetTutorialArrow(TutorialArrowType arrow, TutorialButtonType target, ArrowData data, bool isUi);
  /// An arrow at a button, and a copy of the button that can be tapped.
  Tutor& LeadToButton(TutorialButtonType button, TutorialArrowType arrow, ArrowData data);
  Tutor& SetTargetButtonType(TutorialButtonType button);
  Tutor& SetOnBeginCallback(TutorCallback callback);
  Tutor& SetOnCompleteCallback(TutorCallback callback);
  /// Adds a test that completes the step by itself.
  Tutor& SetCustomDependency(CustomBoolAction test);
  /// While the gate is closed, neither this step nor the later ones of its subbranch are offered.
  Tutor& SetCustomUnlockType(CustomBoolAction gate);

  TUTOR_NAME_ID RawID() const { return _rawID; }
  TUTOR_BRANCH Branch() const { return _branch; }
  TUTOR_SUBBRANCH Subbranch() const { return _subbranch; }
  /// `NONE` for a step built with a list.
  TASK_PRODUCT_TYPE ProductType() const { return _productType; }
  const std::vector<TASK_PRODUCT_TYPE>& ProductTypes() const { return _productTypes; }
  double FinishCount() const { return static_cast<double>(_finishCount); }
  const std::string& TargetDialogClassName() const { return _targetDialogClassName; }
  LocationType TargetLocationType() const { return _targetLocationType; }
  LocationType TargetPurchaseLocation() const { return _targetPurchaseLocation; }
  /// `NONE` accepts any upgrade.
  LocationUpgradeType GetLocationUpgradeType() const { return _locationUpgradeType; }

  LocationType WorkingLocationType() const { return _workingLocation; }
  bool AnyWorkingLocation() const { return _anyWorkingLocation; }
  const std::optional<TutorialSkinData>& GetTutorialSkinData() const { return _tutorialSkinData; }
  TutorialButtonType HighlightedButtonType() const { return _highlightedButtonType; }
  bool WithInvokeImplementation() const { return _withInvokeImplementation; }
  TutorialButtonType TargetButtonType() const { return _targetButtonType; }
  TutorialArrowType GetTutorialArrowType() const { return _tutorialArrowType; }
  const ArrowData& GetArrowData() const { return _arrowData; }
  bool IsUiArrow() const { return _isUiArrow; }

  bool IsActive() const { return _isActive; }
  bool IsAvailable() const { return !_isActiveAction || _isActiveAction(); }
  /// Runs the begin callback, if there is one.
  void Begin() const;
  bool IsFinished() const;
  /// The complete callback runs when this finishes a step that was not finished, after that has been saved.
  void SetFinished(bool finished) const;
  /// Finishes the step at the first of its custom tests that holds.
  bool IsCompletedNow() const;

 private:
  TUTOR_NAME_ID _rawID;
  TUTOR_BRANCH _branch;
  TUTOR_SUBBRANCH _subbranch;
  TASK_PRODUCT_TYPE _productType;
  std::vector<TASK_PRODUCT_TYPE> _productTypes;
  std::int64_t _finishCount = 0;
  std::string _targetDialogClassName;
  LocationType _targetLocationType{};
  LocationType _targetPurchaseLocation{};
  LocationUpgradeType _locationUpgradeType{};

  LocationType _workingLocation{};
  bool _anyWorkingLocation = false;
  std::optional<TutorialSkinData> _tutorialSkinData;
  TutorialButtonType _highlightedButtonType{};
  bool _withInvokeImplementation = false;
  TutorialButtonType _targetButtonType{};
  TutorialArrowType _tutorialArrowType{};
  ArrowData _arrowData;
  bool _isUiArrow = false;

  bool _isActive;
  CustomBoolAction _isActiveAction;
  std::vector<CustomBoolAction> _boolActions;
  TutorCallback _onBeginCallback;
  TutorCallback _onCompleteCallback;
};

}  // namespace Korvane::Gushmore
