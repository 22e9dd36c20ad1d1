/*
 * Fills the settings dialog and connects its controls to sound, language, notifications, game
 * services and cloud saves. Start shows the saved state and wires the controls group by group. The
 * sound slider leads: its handler updates the mixer, the saved volume and the toggle, and the
 * toggle acts by moving the slider. Cloud answers come later, under a progress overlay that is
 * lifted before a toast or a restart follows.
 */
#include "shop/settings/settings_dialog.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/analytics/amplitude_event_sender.h"
#include "core/analytics/amplitude_events_keys.h"
#include "core/audio/audio_mixer_controller.h"
#include "core/boot/context.h"
#include "core/cloud/saving_helper.h"
#include "core/messaging/messenger.h"
#include "core/publisher/tessel_controller.h"
#include "core/publisher/tessel_services_controller.h"
#include "core/sessions/game_state_utils.h"
#include "engine/base/numbers.h"
#include "engine/base/preferences.h"
#include "engine/content/registry.h"
#include "engine/text/next_language.h"
#include "engine/text/text.h"
#include "engine/widgets/button.h"
#include "engine/widgets/slider.h"
#include "platform/platform.h"
#include "shop/notifications/notification_controller.h"
#include "shop/notifications/notification_utils.h"
#include "ui/buttons/toggle_button.h"
#include "ui/dialogs/oil_dialogs_container.h"

namespace Korvane::Gushmore {
namespace {

// In decibels.
constexpr float kQuietest = -38;

constexpr float kToastSeconds = 2;

bool IsAudible(float decibels) { return decibels >= kQuietest; }

// Turns the low end of the slider into real silence: -40 becomes kSilence, while -38 itself still
// counts as audible and is kept.
float Snapped(float decibels) { return IsAudible(decibels) ? decibels : AudioMixerController::kSilence; }

void NextLanguage() {
  SwitchToNextLanguage();
  // Sent after the switch, so that listeners already find the new language in place.
  Messenger::Broadcast(MessengerKeys::LANGUAGE_CHANGED);
}

void OnSaved(bool success) {
  Dialogs().HideProgress();
  Dialogs().ShowToast(success ? "save_game_success_message" : "save_game_error_message", "save_game_title", nullptr,
                      kToastSeconds);
}

void OnLoaded(const SaveData& rows) {
  Dialogs().HideProgress();
  if (rows.empty()) {
    Dialogs().ShowToast("load_game_error_message", "load_game_title", nullptr, kToastSeconds);
  } else {
    Context::SavingHelper().RestartWith(rows);
  }
}

// The cloud's answers are bound to the owner of the overlay, so that it lifts whatever becomes of the dialog.
void LoadFromCloud() {
  // A busy helper is answered like a failed load: the empty rows lead to the error toast, and no
  // second action is started.
  if (Context::SavingHelper().InAction()) return OnLoaded({});
  Dialogs().ShowProgress();
  Context::SavingHelper().LoadCloudData({&Dialogs(), [](const SaveData& rows) { OnLoaded(rows); }});
}

}  // namespace

GUSHMORE_COMPONENT(SettingsDialog);

void SettingsDialog::Declare(Fields& fields) {
  fields("musicSlider", _musicSlider)("musicToggle", _musicToggle)("notificationToggle", _notificationToggle);
  fields("languageButton", _languageButton);
  fields("login", _login)("logout", _logout)("records", _records)("achievements", _achievements);
  fields("saveButton", _saveButton)("loadButton", _loadButton)("lastSaveDate", _lastSaveDate);
  fields("links", _links);
}

void SettingsDialog::Start() {
  Dialog::Start();
  ShowSaveTime();
  Context::Analytics().SendEvent(AmplitudeEventsKeys::ui_settings_show);
  SetupSound();
  SetupLinks();
  _languageButton->OnClick.Add(this, [] { NextLanguage(); });
  _saveButton->OnClick.Add(this, &SettingsDialog::SaveToCloud);
  _loadButton->OnClick.Add(this, [] { LoadFromCloud(); });
  SetupNotifications();
  SetupGameServices();
}

void SettingsDialog::SetupSound() {
  const float volume = AudioMixerController::SavedVolume(AudioMixerController::kSfxVolume);
  _musicSlider->SetValue(Snapped(volume));
  // Added after the first SetValue, so that showing the saved volume does not run the handler and
  // write it back.
  _musicSlider->OnValueChanged.Add(this, &SettingsDialog::SetVolume);
  _musicToggle->SetIsChecked(IsAudible(volume));
  _musicToggle->OnCheckChanged.Add(this, [this](bool on) {
    // Keeps the two controls from driving each other in a circle. When a drag to -39 unchecks the
    // toggle, the slider is already inaudible and is left where it is; when the player presses the
    // toggle, the two differ and the slider jumps to full volume or to silence.
    if (on != IsAudible(_musicSlider->Value()))
      _musicSlider->SetValue(on ? AudioMixerController::kFullVolume : AudioMixerController::kSilence);
  });
}

void SettingsDialog::SetupNotifications() {
  _notificationToggle->SetIsChecked(NotificationUtils::IsNotificationsAllowed());
  // Added after the toggle shows the present state, so that opening the dialog does not itself
  // switch notifications on or off.
  _notificationToggle->OnCheckChanged.Add(this, [](bool on) {
    if (!on) return NotificationUtils::DisableNotifications();
    NotificationUtils::EnableNotifications();
    Context::NotificationController().RemoveAllNotifications();
  });
}

void SettingsDialog::SetupGameServices() {
  _logout->SetPressEffect(false);
  const auto services = Context::TesselController().Services();
  // Without services the player counts as signed out, and the return below keeps the buttons from
  // being bound to a null object.
  ShowSignIn(services && services->IsAuthenticated());
  if (!services) return;
  _login->OnClick.Add(services, &TesselServicesController::Login);
  _logout->OnClick.Add(services, &TesselServicesController::Logout);
  _records->OnClick.Add(services, &TesselServicesController::OpenLeaderboard);
  _achievements->OnClick.Add(services, &TesselServicesController::OpenAchievements);
  // The presses go straight to the services, and this brings the outcome back: login and logout
  // change places when the status changes, not when a button is pressed.
  services->OnAuthStatusChanged.Add(this, &SettingsDialog::ShowSignIn);
}

// Each button has hidden itself where its setting holds no link.
void SettingsDialog::SetupLinks() {
  const auto shown = [](const Ref<Object>& button) { return button->IsActiveSelf(); };
  // One visible button is enough to keep the group; with none, or with no children at all, the
  // whole group is hidden.
  _links->SetActive(std::ranges::any_of(_links->Children(), shown));
}

void SettingsDialog::SetVolume(float decibels) {
  // The snapped value goes to the mixer and to the preferences, while the slider itself stays
  // where it was dragged.
  const float volume = Snapped(decibels);
  AudioMixerController::SetMixerGroupVolume(MasterMixerGroup::SFX, volume);
  Preferences::SetFloat(AudioMixerController::kSfxVolume, volume);
  _musicToggle->SetIsChecked(IsAudible(volume));
}

void SettingsDialog::ShowSignIn(bool signedIn) {
  _login->SetActive(!signedIn);
  _logout->SetActive(signedIn);
}

void SettingsDialog::ShowSaveTime() {
  const Ticks saved = GameStateUtils::GetSaveTime();
  // Tested before the offset is added, as 0 would otherwise be shown as a date.
  if (saved == 0) return _lastSaveDate->SetTerm("settings_never_saved");
  // Two readings of a running clock differ a little, and offsets are whole minutes.
  const Ticks roughOffset = Clock::LocalTicks() - Clock::UtcTicks();
  // At an offset of one hour the readings may differ by 59.999 minutes, which rounds to exactly
  // 60. The division is done in floating point because a whole-number one would cut it to 59.
  const Ticks offset = std::llround(static_cast<double>(roughOffset) / kTicksPerMinute) * kTicksPerMinute;
  // The saved time is in UTC and gets the present offset, even if another one applied when the
  // game was saved. The addition stops at the limits of the type, so an extreme saved value cannot
  // overflow.
  const DateTime at = DateTime::FromTicks(SaturatingAdd(saved, offset));
  _lastSaveDate->SetTerm("settings_save_date", at.year, at.month, at.day, at.hour, at.minute, at.second);
}

void SettingsDialog::SaveToCloud() {
  Dialogs().ShowProgress();
  // The dialog may have gone by the time the answer comes, so it is held by a Ref and tested. The
  // callback is bound to the dialogs container, which lifts the overlay and shows the toast either
  // way.
  Context::SavingHelper().SaveGame({&Dialogs(), [dialog = Ref<SettingsDialog>(this)](bool success) {
                                      if (dialog) dialog->ShowSaveTime();
                                      OnSaved(success);
                                    }});
}

Ref<SettingsDialog> OilDialogsContainer::ShowSettingsDialog() {
  return Open<SettingsDialog>("dialogs/settings_dialog");
}

}  // namespace Korvane::Gushmore
