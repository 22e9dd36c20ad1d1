#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/text/term.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "locations/table/location.h"
#include "locations/table/location_state.h"
#include "ui/timers/countdown_timer.h"

namespace Korvane::Gushmore {

/// Shows a location's state on the world map; a tap enters it, offers it for sale or offers to skip its wait.
class MapMarker final : public Component {
 public:
  /// What one rewarded video takes off a timed unlock.
  static constexpr Ticks kVideoSkip = 90 * kTicksPerMinute;

  void Declare(Fields& fields) override;

  LocationType Type() const { return _type; }
  void UpdateState();
  void OnClick();

 private:
  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void OnDisable() override;

  const Location& Row() const;
  void UpdateDelayed();
  void OnTouch();

  void ShowPlace(bool visible);
  void ShowStatus(bool visible);
  void ShowPrice();
  void ShowWait();

  void OfferPurchase();
  void Purchase();
  void CompletePurchase();
  void OfferSkip();
  void SkipByVideo();
  void BuyLocation();
  std::int64_t MinutesLeft() const;

  void Visit();
  void Enter();
  void SendAmplitudeLocationOpen() const;

  LocationType _type = LocationType::HOME;
  /// The plate that holds the countdown, which also shows the price.
  Ref<Object> _status;
  Ref<CountdownTimer> _countdown;
  Ref<Image> _flag;
  Sprite _lockIcon;
  Sprite _unlockIcon;
  Sprite _affordableSprite;
  /// How grey the picture turns while the price is out of reach and there is no lock icon.
  float _greyscale = 1;
  Sprite _dialogTitleIcon;
  Term _buyMessage;
  std::vector<Ref<Object>> _locationObjects;
  std::vector<Ref<Object>> _trees;

  Ref<Image> _image;
  Sprite _ownSprite;
  LocationState _state = LocationState::NONE;
  /// Lets the player in whatever the state.
  bool _canOpen = false;
};

}  // namespace Korvane::Gushmore
