/*
 * Turns an offered rate into a signed contract, at once for a player without adverts and otherwise
 * through a video. Setup has to run before Start, because Start may sign with the stored course
 * straight away.
 */
#include "locations/contracts/contract_dialog.h"

#include "core/adverts/ads_helper.h"
#include "core/boot/context.h"
#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/base/numbers.h"
#include "engine/scene/scenes.h"
#include "engine/text/text.h"
#include "engine/widgets/button.h"
#include "locations/bank/sell_oil_dialog.h"
#include "locations/contracts/contract_controller.h"

namespace Korvane::Gushmore {
namespace {

void Sign(std::int64_t course) {
  ContractController::Sign(course);
  Log::Info("CONTRACT WATCH VIDEO");
}

}  // namespace

GUSHMORE_COMPONENT(ContractDialog);

void ContractDialog::Declare(Fields& fields) { fields("getContractButton", _getContractButton)("rates", _rates); }

void ContractDialog::Setup(float rate) {
  _course = Saturate(rate);
  _rates->SetText(ToText(rate));
}

void ContractDialog::Start() {
  Dialog::Start();
  if (const auto deal = Scenes::Find<SellOilDialog>()) deal->Hide();
  if (Context::AdsHelper().isAdsOff()) {
    Sign(_course);
    Hide();
  } else {
    _getContractButton->OnClick.Add(this, &ContractDialog::AskForVideo);
  }
}

void ContractDialog::AskForVideo() {
  // The course is copied into the callback and the action has no owner, so signing does not depend
  // on this dialog, which hides right after the request.
  Context::AdsHelper().PlayVideo(Action::Unowned([course = _course] { Sign(course); }), "bank_contract");
  Hide();
}

}  // namespace Korvane::Gushmore
