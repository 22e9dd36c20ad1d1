/*
 * Puts the reminder question to the player and saves the reply. Each button first stores its yes
 * or no through NotificationUtils, then goes through RecordAnswer, which marks the question as
 * answered and hides the dialog.
 */
#include "engine/content/registry.h"
#include "engine/widgets/button.h"
#include "shop/notifications/notification_utils.h"
#include "ui/dialogs/dialog.h"
#include "ui/dialogs/oil_dialogs_container.h"

namespace Korvane::Gushmore {

/// Asks whether the player wants reminders.
class NotificationDialog final : public Dialog {
 public:
  void Declare(Fields& fields) override { fields("acceptButton", _acceptButton)("declineButton", _declineButton); }

 private:
  void Start() override {
    Dialog::Start();
    _acceptButton->OnClick.Add(this, &NotificationDialog::OnNotificationsAccepted);
    _declineButton->OnClick.Add(this, &NotificationDialog::OnNotificationsDeclined);
  }

  void OnNotificationsAccepted() {
    NotificationUtils::EnableNotifications();
    RecordAnswer();
  }

  void OnNotificationsDeclined() {
    NotificationUtils::DisableNotifications();
    RecordAnswer();
  }

  // A refusal is marked as answered too. The two saved values together thus tell a player who
  // declined from one who has not replied yet.
  void RecordAnswer() {
    NotificationUtils::SetNotificationPermissionRequested();
    Hide();
  }

  Ref<Button> _acceptButton;
  Ref<Button> _declineButton;
};

GUSHMORE_COMPONENT(NotificationDialog);

Ref<NotificationDialog> OilDialogsContainer::ShowNotificationDialog() {
  return Open<NotificationDialog>("dialogs/Notifications/notification_dialog");
}

}  // namespace Korvane::Gushmore
