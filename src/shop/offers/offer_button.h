#pragma once

#include "engine/scene/component.h"
#include "shop/offers/offer_placement.h"
#include "shop/offers/offer_type.h"

namespace Korvane::Gushmore {

class Button;
class CountdownTimer;

/// The top panel's icon of a timed offer. It goes when the time is up or the player has what it sells.
class OfferButton final : public Component {
 public:
  /// Of the latest opening; every analytics event of an offer carries it.
  static OfferPlacement& ActiveOfferPlacement();

  void Declare(Fields& fields) override;
  void Setup(OfferType type);

 private:
  void Awake() override;
  void OpenOffer();
  void RetireIfOwned();

  Ref<Button> _button;
  Ref<CountdownTimer> _timer;
  OfferType _type = OfferType::VIP_OFFER;
};

}  // namespace Korvane::Gushmore
