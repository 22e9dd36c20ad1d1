/*
 * Declares a dialog that splits its setup into sound, notifications, game services and links, all
 * working on the widget references held below.
 */
#pragma once

#include "ui/dialogs/dialog.h"

namespace Korvane::Gushmore {

class Slider;
class ToggleButton;

/// Sound, language, reminders, the sign-in, the cloud save and our links.
class SettingsDialog final : public Dialog {
 public:
  void Declare(Fields& fields) override;

 private:
  void Start() override;

  void SetupSound();
  void SetupNotifications();
  void SetupGameServices();
  void SetupLinks();

  // Decibels are logarithmic, so a linear level has to be converted before it is passed: half the
  // amplitude is about -6 dB.
  void SetVolume(float decibels);
  void ShowSignIn(bool signedIn);
  void ShowSaveTime();
  void SaveToCloud();

  Ref<Slider> _musicSlider;
  Ref<ToggleButton> _musicToggle;
  Ref<ToggleButton> _notificationToggle;
  Ref<Button> _languageButton;
  Ref<Button> _login;
  Ref<Button> _logout;
  Ref<Button> _records;
  Ref<Button> _achievements;
  Ref<Button> _saveButton;
  Ref<Button> _loadButton;
  Ref<Text> _lastSaveDate;
  Ref<Object> _links;
};

}  // namespace Korvane::Gushmore
