/*
 * Fills a dialog for either the cactus barrel or the cactus pump, chosen by one flag that selects
 * the picture, the texts and the rent slot.
 */
#include "locations/home/rent_dialog.h"

#include "progression/equipment/rent_slot.h"

namespace Korvane::Gushmore {

GUSHMORE_COMPONENT(RentDialog);

void RentDialog::Declare(Fields& fields) {
  fields("barrel", _barrel)("pump", _pump)("equipmentIcon", _equipmentIcon);
  fields("timer", _timer)("bodyText", _bodyText)("okButton", _okButton);
}

void RentDialog::Setup(bool isBarrel) {
  _okButton->OnClick.Add(this, &RentDialog::Hide);
  _equipmentIcon->SetSprite(isBarrel ? _barrel : _pump);
  const Ticks end =
      (isBarrel ? RentSlot::Of(HomeContainerType::CACTUS) : RentSlot::Of(MachineType::CACTUS))->GetRentEnd();
  const Ticks now = Clock::UtcTicks();
  // The countdown takes a start and a length, not an end. A rent that has already ended would give
  // a length of 0 or less, so the timer is not started.
  if (end > now) _timer->StartCountdown(now, end - now);
  Title()->SetTerm(isBarrel ? "barrel_buy" : "cave_pump_name");
  _bodyText->SetTerm(isBarrel ? "rent_barrel_main_key" : "rent_pump_main_key");
}

}  // namespace Korvane::Gushmore
