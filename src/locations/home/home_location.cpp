/*
 * Greets the player at home with whatever is due: a compensation, the daily wheel, the
 * notification question, a first special offer and the reward plane. Init runs the greetings that
 * depend on tutorial steps, while OnEnable handles the special offer and waits for a machine
 * extraction to launch the plane. Saved flags keep the compensation check and the special offer
 * from being repeated. The wheel and the plane come after a delay in real time, so their
 * conditions are partly tested before the wait and partly after it.
 */
#include "locations/home/home_location.h"

#include "core/boot/context.h"
#include "core/boot/in_game_services_handler.h"
#include "core/extensions/game_extension_utils.h"
#include "core/messaging/messenger.h"
#include "core/premium/prem_purchase_utils.h"
#include "core/save/abstract_data_helper.h"
#include "core/scheduling/delayed_callback.h"
#include "core/sessions/constants.h"
#include "core/sessions/game_state_utils.h"
#include "core/sessions/session_utils.h"
#include "engine/scene/scenes.h"
#include "extraction/containers/home_container_type.h"
#include "extraction/machines/machine_type.h"
#include "locations/home/equipment_order.h"
#include "locations/scene/common_location_controller.h"
#include "shop/notifications/notification_utils.h"
#include "shop/offers/offer_utils.h"
#include "shop/premium/visitor_handler.h"
#include "tutorial/controller/tutorial_controller.h"
#include "tutorial/model/tutorial_utils.h"
#include "ui/dialogs/oil_dialogs_container.h"

namespace Korvane::Gushmore {

GUSHMORE_COMPONENT(HomeLocation);

namespace {

constexpr double kWheelDelay = 0.25;
constexpr float kCompensationDelay = 0.05F;

bool IsFinished(TUTOR_NAME_ID step) { return TutorialUtils::IsFinished(TUTOR_BRANCH::MAIN, step); }

}  // namespace

void HomeLocation::Declare(Fields& fields) {
  fields("customPumpsButton", _customPumpsButton)("fly", _fly)("flyDelay", _flyDelay);
}

void HomeLocation::Init(const Ref<OilDialogsContainer>& dialogsContainer,
                        const Ref<CommonLocationController>& locationController) {
  LocationBase::Init(dialogsContainer, locationController);
  TryShowCompensation();
  _customPumpsButton->OnClick.Add(this, &HomeLocation::ShowCustomItemsDialog);
  if (IsFinished(TUTOR_NAME_ID::MEET_WITH_CHESTS)) CallSpin();
  if (IsFinished(TUTOR_NAME_ID::WAIT_UNTIL_TASKS_WILL_BE_CLOSED)) TryRequestNotificationDialog();
}

void HomeLocation::OnEnable() {
  // Listens only if no plane has been recorded for the current session. FlyController records it
  // when the reward is paid, so a declined plane does not count.
  if (Context::Features().IsAvailable(GameExtensionType::EXTENSION_FLY) &&
      SessionUtils::GetFlyLastSession() != SessionUtils::GetSessionsCount()) {
    Messenger::AddListener(MessengerKeys::HOME_MACHINE_EXTRACTION, this, &HomeLocation::StartFly);
  }
  if (Context::DataHelper().GetLong(FIRST_TIME_SPECIAL_OFFERS_SHOWN) == 0) TryShowSpecialFirstTime();
}

void HomeLocation::OnDisable() { Messenger::RemoveListeners(this); }

void HomeLocation::OnApplicationQuit() {
  Messenger::Broadcast(MessengerKeys::FORGOTTEN_PRIZES, Bundle().Set(MessengerKeys::TO_HOME, false));
}

void HomeLocation::ShowCustomItemsDialog() {
  _dialogsContainer->ShowCustomItemsDialog(EquipmentOrder<MachineType>(), EquipmentOrder<HomeContainerType>());
}

// Checks once whether this is an old player and saves the answer. The first visit sets the checked
// flag and, for an old player, OLD_PLAYER, then shows the dialog after a short delay. Later visits
// take the upper branch and show it again as long as OLD_PLAYER is 1 and the taken flag is 0. A
// new player never gets OLD_PLAYER here, so later visits show nothing. If the purchase test holds
// before the first check, the checked flag stays unset.
void HomeLocation::TryShowCompensation() {
  AbstractDataHelper& store = Context::DataHelper();
  if (store.GetLong(Constants::PRO_PASS_COMPENSATION_CHECKED) != 0 ||
      PremPurchaseUtils::IsPurchased({PremPurchaseType::VIP, PremPurchaseType::PRO_KIT})) {
    if (store.GetLong(Constants::PRO_PASS_COMPENSATION_TAKEN) == 0 && store.GetLong(Constants::OLD_PLAYER) == 1) {
      _dialogsContainer->ShowProPassOldUsers();
    }
    return;
  }
  // Set before the age test, so that a new player is not tested again on a later visit, when the
  // answer might differ.
  store.SetLong(Constants::PRO_PASS_COMPENSATION_CHECKED, 1);
  if (!GameStateUtils::IsOldPlayer()) return;
  store.SetLong(Constants::OLD_PLAYER, 1);
  Context::DelayedCallback().Invoke(kCompensationDelay, {this, [] { Dialogs().ShowProPassOldUsers(); }});
}

void HomeLocation::CallSpin() {
  // Only for a player whom the wheel will greet, or its large pictures would be decoded and kept for nothing.
  if (VisitorHandler::GetVisitsCount(VisitType::PREM_SHOP) > 0) _dialogsContainer->PrefetchDailyWheelPictures();
  Scheduler::AfterReal(kWheelDelay, {this, &HomeLocation::TryShowDailyWheel});
}

// Tests the visits again and looks for open dialogs only now, because another greeting may have
// opened one during the quarter of a second since CallSpin.
void HomeLocation::TryShowDailyWheel() {
  if (VisitorHandler::GetVisitsCount(VisitType::PREM_SHOP) <= 0 || _dialogsContainer->IsDialogActive()) return;
  if (InGameServicesHandler::Instance().TutorialController()->TutorialSkinActive()) return;
  _dialogsContainer->ShowDailyWheelDialog();
}

void HomeLocation::TryRequestNotificationDialog() {
  if (!NotificationUtils::IsNotificationPermissionRequest()) _dialogsContainer->ShowNotificationDialog();
}

// When a condition fails, the flag stays 0 and the next OnEnable tries again. It is set just
// before the offer is presented, so the offer comes once.
void HomeLocation::TryShowSpecialFirstTime() {
  if (PremPurchaseUtils::IsPurchased(PremPurchaseType::PRO_KIT) || !IsFinished(TUTOR_NAME_ID::MINE_MEETING_IN_MAP))
    return;
  Context::DataHelper().SetLong(FIRST_TIME_SPECIAL_OFFERS_SHOWN, 1);
  OfferUtils::Present(OfferType::NEW_PLAYERS_OFFER);
}

void HomeLocation::StartFly() {
  // One extraction is enough: without this, every further one would schedule another plane.
  Messenger::RemoveListener(MessengerKeys::HOME_MACHINE_EXTRACTION, this, &HomeLocation::StartFly);
  StartFlyDelayed(_flyDelay);
}

void HomeLocation::StartFlyDelayed(float seconds) {
  // Only the start of the wait is tested here. The template is captured by copy, so the delayed
  // call does not use this object.
  if (CurrentLocation() != LocationType::HOME) return;
  // The wait outlives the home: a flyer that comes after the player has left stays out of sight where it lands.
  Scheduler::AfterReal(seconds, Action::Unowned([fly = _fly] { fly.Instantiate(); }));
}

}  // namespace Korvane::Gushmore
