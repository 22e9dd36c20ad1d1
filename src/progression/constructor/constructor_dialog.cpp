/*
 * Pages through the constructors and turns a full set of parts into an owned pump. The flipper
 * holds the page index and calls Setup on each flip, which makes that constructor current, redraws
 * its page and recomputes the button. CraftMachine acts on the current constructor and then
 * recomputes the button, because the ownership it has just saved decides whether the button shows.
 */
#include "progression/constructor/constructor_dialog.h"

#include "core/analytics/analytics_utils.h"
#include "engine/content/registry.h"
#include "engine/text/text.h"
#include "engine/widgets/button.h"
#include "extraction/machines/machine_utils.h"
#include "progression/constructor/constructor_compensation_dialog.h"
#include "progression/constructor/constructor_item_view.h"
#include "progression/constructor/constructor_utils.h"
#include "progression/constructor/constructor_view_setup.h"
#include "tutorial/scenarios/laboratory_help.h"
#include "ui/dialogs/oil_dialogs_container.h"

namespace Korvane::Gushmore {

GUSHMORE_COMPONENT(ConstructorDialog);

void ConstructorDialog::Declare(Fields& fields) {
  fields("buttonLeft", _buttonLeft)("buttonRight", _buttonRight)("applyButton", _applyButton)("item", _item);
  fields("hint", _hint);
}

void ConstructorDialog::Start() {
  Dialog::Start();
  // Building the flipper already calls Setup with page 0, so the fields that Setup draws on must
  // be bound by now. Six constructors give pages 0 to 5.
  _constructorFlipper = {{this, &ConstructorDialog::Setup}, ConstructorViewSetup::Shipped().GetSize() - 1};
  _buttonLeft->OnClick.Add(this, [this] { _constructorFlipper.FlipLeft(); });
  _buttonRight->OnClick.Add(this, [this] { _constructorFlipper.FlipRight(); });
  _applyButton->OnClick.Add(this, &ConstructorDialog::CraftMachine);
  ShowLaboratoryHelp(TUTOR_NAME_ID::LABORATORY_MEET_WITH_CONSTRUCTOR, "help_laboratory_constructors");
}

void ConstructorDialog::Setup(int index) {
  const ConstructorInfoSetup& infoSetup = ConstructorViewSetup::Shipped().Get(index);
  _current = infoSetup.type;
  _item->Setup(infoSetup);
  UpdateButtonVisibility();
}

void ConstructorDialog::UpdateButtonVisibility() {
  const bool isOwned = MachineUtils::IsMachineOwned(ConstructorUtils::GetMachineType(_current));
  _hint->SetTerm(isOwned ? "forge_pump_owned" : "constructor_hint");
  // CraftMachine does not count the parts itself, so this condition is what keeps an incomplete
  // set from being crafted by the button.
  _applyButton->SetActive(ConstructorUtils::GetNotOwnedParts(_current).empty() &&
                          !ConstructorUtils::IsCompensationReceived(_current) && !isOwned);
}

void ConstructorDialog::CraftMachine() {
  const MachineType machine = ConstructorUtils::GetMachineType(_current);
  if (!MachineUtils::IsMachineOwned(machine)) {
    AnalyticsUtils::SendNestedEvent("player_in_lab", {"open_constructor", "get_set", EnumName(machine)});
    MachineUtils::SetMachineOwned(machine, true);
    // The craft uses up the set's single claim; left unset, a later call would find the pump owned
    // and pay rubies for the same parts.
    ConstructorUtils::SetCompensationReceived(_current, true);
    Hide();
  } else if (!ConstructorUtils::IsCompensationReceived(_current)) {
    ConstructorUtils::SetCompensationReceived(_current, true);
    Dialogs().ShowCompensationDialog()->Setup(_current);
  }
  UpdateButtonVisibility();
}

Ref<ConstructorDialog> OilDialogsContainer::ShowConstructorDialog() {
  return Open<ConstructorDialog>("dialogs/constructor_dialog");
}

}  // namespace Korvane::Gushmore
