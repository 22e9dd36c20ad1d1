#include "core/premium/prem_purchase_utils.h"
#include "core/scheduling/delayed_callback.h"
#include "core/sessions/constants.h"
#include "engine/base/clock.h"
#include "engine/scene/scenes.h"
#include "locations/home/home_location.h"
#include "locations/scene/common_location_controller.h"
#include "progression/equipment/custom_view_item.h"
#include "shop/offers/offer_button.h"
#include "tutorial/pointers/tutorial_presenter.h"
#include "tutorial/scenarios/main_branch_container.h"
#include "tutorial/scenarios/step_vocabulary.h"
#include "ui/dialogs/oil_dialogs_container.h"
#include "ui/top_panel/common_top_panel_controller.h"

namespace Korvane::Gushmore {

using namespace StepVocabulary;

namespace {

constexpr const char* kEquipmentDialog = "CustomItemsDialog";
constexpr float kOfferDelay = 0.01F;

DialogControl CactusRow() {
  for (const auto& row : Scenes::FindAll<CustomViewItem>()) {
    if (row->GetMachineType() == MachineType::CACTUS) return {row->GetObject(), row->GetButton()};
  }
  return {};
}

void StartOffer(const char* shownKey, OfferType offer, Ticks duration) {
  Context::DataHelper().SetLong(shownKey, 1);
  Context::DataHelper().SetLong(EnumName(offer), Clock::UtcTicks() + duration);
}

void ShowVipOffer() {
  if (PremPurchaseUtils::IsPurchased(PremPurchaseType::VIP)) return;
  OfferButton::ActiveOfferPlacement() = OfferPlacement::WINDOW;
  StartOffer(Constants::PREM_OFFER_SHOWN, OfferType::VIP_OFFER, kTicksPerDay);
  Context::DelayedCallback().Invoke(kOfferDelay, {&Dialogs(), &OilDialogsContainer::ShowPremOffer});
  if (const auto panel = Scenes::Find<CommonTopPanelController>()) panel->SetupOfferButtons(OfferType::VIP_OFFER);
}

/// For a player whose tutorial is completed while the game starts.
void StartOffersUnseen() {
  DataHelper& store = Context::DataHelper();
  if (!PremPurchaseUtils::IsPurchased(PremPurchaseType::VIP) && store.GetLong(Constants::PREM_OFFER_SHOWN) == 0)
    StartOffer(Constants::PREM_OFFER_SHOWN, OfferType::VIP_OFFER, kTicksPerDay);
  if (!PremPurchaseUtils::IsPurchased(PremPurchaseType::PRO_KIT) &&
      store.GetLong(Constants::NEW_PLAYER_OFFERS_SHOWN) == 0)
    StartOffer(Constants::NEW_PLAYER_OFFERS_SHOWN, OfferType::NEW_PLAYERS_OFFER, kTicksPerHour);
  store.SetLong(HomeLocation::FIRST_TIME_SPECIAL_OFFERS_SHOWN, 1);
}

}  // namespace

void MainBranchContainer::AddEquipment() {
  Add(Step::MEET_WITH_EQUIPMENT, Trigger::DIALOG_OPEN)
      .SetDialogClassName(kEquipmentDialog)
      .SetWorkingLocation(Place::HOME)
      .SetSkinnedCharacter(Asks(Skin::HOME, Side::LEFT, "help_home_custom_items_description"))
      .LeadToButton(Control::EQUIPMENT_BUTTON, Arrow::EQUIPMENT_ARROW, Above(120))
      .SetOnBeginCallback([this] {
        _noticeController.RemoveAllTaskSilent();
        Open(Feature::EXTENSION_CHANGE_EQUIPMENT);
        Report({"tutor_change_start", "tutor_change_step1_start"});
      });

  Add(Step::PROFFESSOR_PURPOSE_ADS_EQUIPMENT, Trigger::CHARACTER_INFO_READED)
      .SetWorkingLocation(Place::HOME)
      .SetSkinnedCharacter(Tells(Skin::HOME, Side::RIGHT, "help_rent_pump"))
      .SetOnBeginCallback([] {
        Report({"tutor_change_step1_complete", "tutor_change_step2_start"});
      });

  Add(Step::APPLY_ADS_EQUIPMENT, Trigger::ACTIVATE_RENT)
      .SetOnBeginCallback([this] { _presenter.PointInDialog({.dialog = kEquipmentDialog, .find = CactusRow}); })
      .SetOnCompleteCallback([] { CurrentLocation() == Place::NONE ? StartOffersUnseen() : ShowVipOffer(); });

  Add(Step::CLOSE_EQUIPMENT_DIALOG, Trigger::DIALOG_CLOSE)
      .SetDialogClassName(kEquipmentDialog)
      .SetOnBeginCallback([] {
        Report({"tutor_change_step2_complete", "tutor_change_complete"});
      })
      .SetOnCompleteCallback([] { Open(Feature::EXTENSION_CROSS_PROMO); });
}

}  // namespace Korvane::Gushmore
