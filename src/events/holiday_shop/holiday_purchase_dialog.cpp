/*
 * Sells a holiday's machine and container for that holiday's currency. Opening the dialog runs
 * SetupType, which stores the holiday, brings the prize states in line with what the player owns,
 * fills both cards and hooks their buttons. A press leads to Buy, which records the purchase,
 * takes the price and calls Refresh to redraw the count and both prices. The later steps work from
 * the stored holiday, so SetupType has to run before them.
 */
#include "events/holiday_shop/holiday_purchase_dialog.h"

#include "engine/animation/tween.h"
#include "engine/text/localization.h"
#include "engine/widgets/button.h"
#include "events/holidays/holiday_context.h"
#include "events/holidays/holiday_countdown.h"
#include "events/holidays/holiday_utils.h"
#include "extraction/containers/home_container_utils.h"
#include "extraction/containers/home_containers_container.h"
#include "extraction/machines/machine_utils.h"
#include "extraction/machines/machines_container.h"
#include "progression/equipment/custom_item_info.h"
#include "progression/equipment/equipment_utils.h"
#include "ui/dialogs/oil_dialogs_container.h"

namespace Korvane::Gushmore {

GUSHMORE_COMPONENT(HolidayPurchaseDialog);

Ref<HolidayPurchaseDialog> OilDialogsContainer::ShowHolidayPurchaseDialog(HolidayType type) {
  return Open<HolidayPurchaseDialog>("dialogs/holiday_shop_dialog",
                                     [type](HolidayPurchaseDialog& dialog) { dialog.SetupType(type); });
}

std::string HolidayPurchaseDialog::HolidayHelpKey(HolidayType holiday) {
  if (holiday == HolidayType::CHRISTMAS) return "christmas_help";
  return holiday == HolidayType::HALLOWEEN ? "halloween_help" : "";
}

void HolidayPurchaseDialog::Good::Declare(Fields& fields) {
  fields("icon", icon)("name", name)("firstFigure", firstFigure)("secondFigure", secondFigure);
}

void HolidayPurchaseDialog::Declare(Fields& fields) {
  fields("machine", _machine)("container", _container)("ApplyMachineButton", ApplyMachineButton);
  fields("ApplyContainerButton", ApplyContainerButton)("setup", _setup)("christmasIconY", _christmasIconY);
  fields("headerIcon", _headerIcon)("collectedIcon", _collectedIcon)("count", _holidayValueText)("help", _help);
  fields("daysLeft", _daysLeft)("timer", _timer);
}

void HolidayPurchaseDialog::SetupType(HolidayType holiday) {
  _holidayType = holiday;
  const Machine& machine = MachinesContainer::Get(HolidayContext::GetMachineByHoliday(holiday));
  const HomeContainer& barrel = HomeContainersContainer::Get(HolidayContext::GetContainerByHoliday(holiday));
  // A good that the player already owns is marked as collected before Refresh reads the states, or
  // it would be offered for sale again.
  if (MachineUtils::IsMachineOwned(machine)) HolidayUtils::SetHolidayMachineCollected(holiday);
  if (HomeContainerUtils::IsHomeContainerOwned(barrel.type)) HolidayUtils::SetHolidayContainerCollected(holiday);

  Title()->SetText(EnumName(holiday));
  _help->SetTerm(HolidayHelpKey(holiday));
  _daysLeft->SetText(DaysLeftText(holiday));
  CountDownToMidnight(*_timer);
  _headerIcon->SetSprite(_setup->GetSpriteByType(holiday).header);
  _collectedIcon->SetSprite(_setup->GetSpriteByType(holiday).sprite);

  // The chance is cut to a whole number, so a diamondMaxRandom of 250 gives 2.
  const int dropChance = machine.diamondMaxRandom / 100;
  // The cards share a layout but not a meaning: the machine's figures are extraction and drop
  // chance, the container's are volume and extraction.
  SetupGood(_machine, *ApplyMachineButton, CustomItemData(machine.type), machine.extractionMultiplier, dropChance);
  SetupGood(_container, *ApplyContainerButton, CustomItemData(barrel.type), barrel.volumeMultiplier,
            barrel.extractionMultiplier);
  Refresh();
}

void HolidayPurchaseDialog::SetupGood(const Good& good, PriceButton& button, const CustomItemData& item,
                                      double firstFigure, double secondFigure) {
  const CustomItemInfo info = CustomItemInfo::Of(item);
  good.icon->SetSprite(info.graphic);
  // With a duration of 0 the tween serves to place the icon, not to show it moving.
  if (_holidayType == HolidayType::CHRISTMAS) Tween::LocalMoveY(good.icon, _christmasIconY, 0);
  good.name->SetTerm(info.titleKey);
  good.firstFigure->SetText(Concat("x", firstFigure));
  good.secondFigure->SetText(Concat("x", secondFigure));
  // The item is captured by value, because the one passed in is a temporary that is gone by the
  // time the button is pressed.
  button.GetButton().OnClick.Add(this, [this, item] { Buy(item); });
}

void HolidayPurchaseDialog::Refresh() {
  _holidayValueText->SetText(ToText(HolidayUtils::GetHolidayValueCount(_holidayType)));
  ShowPrice(*ApplyMachineButton, CustomItemData(HolidayContext::GetMachineByHoliday(_holidayType)));
  ShowPrice(*ApplyContainerButton, CustomItemData(HolidayContext::GetContainerByHoliday(_holidayType)));
}

void HolidayPurchaseDialog::ShowPrice(PriceButton& button, const CustomItemData& item) const {
  const bool collected = IsCollected(item);
  if (collected) {
    // A collected good shows a word where the price was, with an empty sprite in place of the
    // currency's icon.
    button.SetPrice(Sprite(), Localization::Translate("common_text_collected_values"));
  } else {
    button.SetPrice(_setup->GetSpriteByType(_holidayType).sprite, ToText(item.Price()));
  }
  // A collected good counts as affordable whatever currency is left, so it isn't shown as out of
  // reach. The next line is what stops it from being bought twice.
  button.SetAffordable(collected || EquipmentUtils::CanAfford(item));
  button.GetButton().SetInteractable(!collected);
}

bool HolidayPurchaseDialog::IsCollected(const CustomItemData& item) const {
  // An item that isn't a pump is taken for the container, so this suits just the two goods of this
  // dialog.
  const HolidayPrizeState state = item.IsPump() ? HolidayUtils::GetHolidayMachinePrizeState(_holidayType)
                                                : HolidayUtils::GetHolidayContainerPrizeState(_holidayType);
  return state == HolidayPrizeState::COLLECTED;
}

void HolidayPurchaseDialog::Buy(const CustomItemData& item) {
  // The check is needed here because ShowPrice leaves the button open to presses until the good is
  // collected, even when the currency falls short. It stands before the first change, so a refused
  // press alters nothing.
  if (!EquipmentUtils::CanAfford(item)) return;
  EquipmentUtils::SetPurchased(item);
  item.IsPump() ? HolidayUtils::SetHolidayMachineCollected(_holidayType)
                : HolidayUtils::SetHolidayContainerCollected(_holidayType);
  // The price is taken by adding its negative: a count of 50 and a price of 30 leave 20.
  HolidayUtils::AppendHolidayValueCount(_holidayType, -item.Price());
  // Runs after the state and the count have changed, so the bought good turns to collected and the
  // other is judged against the currency that is left.
  Refresh();
}

}  // namespace Korvane::Gushmore
