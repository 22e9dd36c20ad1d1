/*
 * Turns a constructor's base price into rubies and ties their payment to the closing of the
 * dialog. Setup fixes the amount, shows it and records it as owed; Hide, which the button also
 * calls, runs the action that Setup kept. Setup must therefore come before anything can close the
 * dialog.
 */
#include "progression/constructor/constructor_compensation_dialog.h"

#include <cstdint>

#include "core/boot/context.h"
#include "core/rewards/owed_rewards.h"
#include "core/wallet/counter_manager.h"
#include "engine/base/format.h"
#include "engine/base/numbers.h"
#include "engine/content/registry.h"
#include "engine/text/text.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "extraction/machines/machine_info_setups.h"
#include "progression/constructor/constructor_utils.h"
#include "ui/dialogs/oil_dialogs_container.h"

namespace Korvane::Gushmore {

namespace {

constexpr double kRubiesPerBasePrice = 7.5;

}  // namespace

GUSHMORE_COMPONENT(ConstructorCompensationDialog);

void ConstructorCompensationDialog::Declare(Fields& fields) {
  fields("ok", _ok)("preview", _preview)("priceText", _priceText);
}

void ConstructorCompensationDialog::Start() {
  Dialog::Start();
  _ok->OnClick.Add(this, &ConstructorCompensationDialog::Hide);
}

void ConstructorCompensationDialog::Setup(ConstructorType type) {
  // BRONZE has a base price of 2 and pays 15 rubies; GOLD_DOUBLE has 50 and pays 375.
  const std::int64_t price = Saturate(ConstructorUtils::GetBasePrice(type) * kRubiesPerBasePrice);
  _preview->SetSprite(MachineInfoSetups::Shipped().Get(ConstructorUtils::GetMachineType(type)).graphic);
  _priceText->SetText(ToText(price));
  // The amount is captured by value, since the action runs after Setup has returned.
  _pay = OwedRewards::Owe([price] {
    Context::Wallet().AppendCounterValue(CounterType::RUBIES, static_cast<double>(price), 0,
                                         "constructor_compensation");
  });
}

void ConstructorCompensationDialog::Hide() {
  Dialog::Hide();
  _pay();
}

Ref<ConstructorCompensationDialog> OilDialogsContainer::ShowCompensationDialog() {
  return Open<ConstructorCompensationDialog>("dialogs/compensation_dialog");
}

}  // namespace Korvane::Gushmore
