/*
 * Counts the taps on a fountain and turns them into a working mini pump. `Init` binds the slot and
 * starts the count at zero. The first `clickAmount` taps grow the pump, and the next one saves its
 * end and its active flag. `SetupPump` then reads the end back from the slot, so a restored pump
 * takes the same path as a new one.
 */
#include "extraction/fountains/oil_fountain_clicker.h"

#include "core/audio/play_sound.h"
#include "engine/physics/collider.h"
#include "extraction/fountains/oil_fountain_utils.h"

namespace Korvane::Gushmore {

GUSHMORE_COMPONENT(OilFountainClicker);

void OilFountainClicker::Init(const Fountain& fountain, int index, LocationType location) {
  _fountain = fountain;
  _oilFountainIndex = index;
  _locationType = location;
  _clickCount = 0;
  SetGushing(true);
  _miniPump->Init(location, fountain, index);
}

void OilFountainClicker::SetupPump() {
  SetGushing(false);
  _miniPump->SetActive(true);
  _miniPump->SetupPump(OilFountainUtils::GetActiveMiniPumpTicks(_locationType, _oilFountainIndex));
}

void OilFountainClicker::OnPointerClick(const PointerEvent&) {
  PlaySound("click", 0.3F);
  if (++_clickCount <= _fountain.clickAmount) {
    _miniPump->SetActive(true);
    // With a `clickAmount` of 5, each tap adds 0.5 / 5 = 0.1. An amount of 0 never gets here,
    // because the first tap already installs the pump.
    _miniPump->GrowPump(MiniPumpController::kFullScale / static_cast<float>(_fountain.clickAmount));
    return;
  }
  OilFountainUtils::SetActiveMiniPumpTicks(_locationType, _oilFountainIndex,
                                           Clock::UtcTicks() + _fountain.minutes * kTicksPerMinute);
  OilFountainUtils::SetActiveMiniPump(_locationType, _oilFountainIndex, true);
  SetupPump();
}

void OilFountainClicker::SetGushing(bool gushing) const {
  Get<Collider>()->SetEnabled(gushing);
  _oilLiquid->SetActive(gushing);
}

}  // namespace Korvane::Gushmore
