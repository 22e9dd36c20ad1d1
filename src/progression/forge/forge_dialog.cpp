/*
 * Runs the dialog in which the player leafs through the constructors and orders a part. The
 * flipper calls Setup with an index, and Setup fills the title, the count of owned parts, the item
 * view and the strip for that constructor. The start button checks that the forge is free, then
 * leaves the choice of part and the payment to ForgeContent.
 */
#include "progression/forge/forge_dialog.h"

#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/content/registry.h"
#include "engine/text/text.h"
#include "engine/widgets/button.h"
#include "extraction/machines/machine_utils.h"
#include "progression/constructor/constructor_item_view_setup.h"
#include "progression/constructor/constructor_utils.h"
#include "progression/constructor/constructor_view_setup.h"
#include "progression/forge/forge_content.h"
#include "progression/forge/forge_utils.h"
#include "ui/dialogs/oil_dialogs_container.h"

namespace Korvane::Gushmore {
namespace {

constexpr const char* kTemplate = "dialogs/forge_dialog";

}  // namespace

GUSHMORE_COMPONENT(ForgeDialog);

void ForgeDialog::Declare(Fields& fields) {
  fields("startCreateDetail", _startCreateDetail)("buttonLeft", _buttonLeft)("buttonRight", _buttonRight);
  fields("machineType", _machineType)("count", _count)("parts", _constructorItemViewSetup)("content", _forgeContent);
}

void ForgeDialog::Start() {
  Dialog::Start();
  // The flipper takes the last index, not the number of constructors: with 5 of them it gets 4.
  _constructorFlipper = {{this, &ForgeDialog::Setup}, ConstructorViewSetup::Shipped().GetSize() - 1};
  _buttonLeft->OnClick.Add(this, [this] { _constructorFlipper.FlipLeft(); });
  _buttonRight->OnClick.Add(this, [this] { _constructorFlipper.FlipRight(); });
  _startCreateDetail->OnClick.Add(this, &ForgeDialog::StartCreateDetail);
}

void ForgeDialog::Setup(int index) {
  const ConstructorInfoSetup& item = ConstructorViewSetup::Shipped().Get(index);
  _constructorItemViewSetup->Setup(item);
  _forgeContent->Setup(item.type);
  // A constructor whose machine is owned can still be looked at, but no more parts can be ordered
  // for it.
  _startCreateDetail->SetActive(!MachineUtils::IsMachineOwned(ConstructorUtils::GetMachineType(item.type)));
  _machineType->SetTerm(item.name);
  _count->SetText(
      Concat(ConstructorUtils::GetOwnedPartsCount(item.type), "/", ConstructorUtils::GetPartsCount(item.type)));
}

void ForgeDialog::StartCreateDetail() {
  const ForgeDetailState state = ForgeUtils::GetState();
  // This comes before the call to the content, which may charge the player. GetState never returns
  // NONE, so the second message is for COMPLETED.
  if (state != ForgeDetailState::WAITING) {
    Dialogs().ShowToast(state == ForgeDetailState::IN_PROGRESS ? "forge_busy" : "forge_pick_up_first", "tint");
  } else if (_forgeContent->StartCreateDetail()) {
    // After a refusal, such as for an owned part, the dialog stays open for another choice.
    Hide();
    Log::Info("BUUUY");
  }
}

Ref<ForgeDialog> OilDialogsContainer::ShowForgeDialog() { return Open<ForgeDialog>(kTemplate); }

void OilDialogsContainer::PrefetchForgePictures() { Template(kTemplate).PrefetchPictures(); }

}  // namespace Korvane::Gushmore
