#pragma once

#include "engine/animation/tween.h"
#include "engine/scene/component.h"
#include "engine/text/text.h"
#include "engine/widgets/image.h"
#include "progression/bonuses/bonuses.h"

namespace Korvane::Gushmore {

/// A button that slides in from time to time to offer a bonus. At most two are in view at once.
class BonusAppear final : public Component {
 public:
  void Declare(Fields& fields) override;

  Bonuses GetBonusType() const { return _bonusType; }
  /// In view, or waiting for a free place.
  bool IsOffered() const { return _offer.IsRunning(); }

  /// Shows the button without its conditions and its roll.
  void ShowBonusFromDebug(bool instant);
  void HideBonusButton();

 private:
  void Start() override;

  bool OpenFeature() const;
  Routine AppearanceLoop();
  Routine ShowBonus(bool instant);
  bool TakeSlot();
  bool IsAwaitedByTutorial() const;

  Bonuses _bonusType = Bonuses::AUTO;
  /// A roll of 0 to 99 wins above the first and up to the second.
  int _minAppearRange = 0;
  int _maxAppearRange = 0;
  /// Seconds in view.
  float _buttonExist = 20;
  Ref<Image> _bonusImage;
  /// The amount of the money bonus.
  Ref<Text> _bonusText;

  Job _offer;
  Tween _tween;
};

}  // namespace Korvane::Gushmore
