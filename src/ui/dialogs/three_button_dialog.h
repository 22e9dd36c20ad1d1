/*
 * Defines a dialog that callers set up through chained calls and that reports the player's choice
 * through events. The public methods are thin: they pick a button or an event and leave the work
 * to Offer, Listen, Forget and Answer. A subclass can change the positive answer and the start-up,
 * and has to call the base versions to keep what they do.
 */
#pragma once

#include "ui/dialogs/dialog.h"
#include "ui/dialogs/dialog_text.h"

namespace Korvane::Gushmore {

/// A question or a notice: a title, a message and up to four buttons, any of which its template may lack.
class ThreeButtonDialog : public Dialog {
 public:
  // Each is raised before the dialog hides; the advert button leaves it open.
  Event<> OnPositive;
  Event<> OnNegative;
  Event<> OnNeutral;
  Event<> OnNeutralAds;

  void Declare(Fields& fields) override;

  ThreeButtonDialog& SetTitle(const DialogText& title);
  ThreeButtonDialog& SetMessage(const DialogText& message);

  // False goes to the button's SetActive, so it takes the button away rather than merely disabling
  // it.
  ThreeButtonDialog& SetPositiveEnabled(bool enabled) { return Offer(_positiveButton, enabled); }
  ThreeButtonDialog& SetNegativeEnabled(bool enabled) { return Offer(_negativeButton, enabled); }
  ThreeButtonDialog& SetNeutralEnabled(bool enabled) { return Offer(_neutralButton, enabled); }
  ThreeButtonDialog& SetNeutralAdsButton(bool enabled) { return Offer(_neutralAds, enabled); }

  ThreeButtonDialog& AddPositiveHandler(Action handler) { return Listen(OnPositive, std::move(handler)); }
  ThreeButtonDialog& AddNegativeHandler(Action handler) { return Listen(OnNegative, std::move(handler)); }
  ThreeButtonDialog& AddNeutralHandler(Action handler) { return Listen(OnNeutral, std::move(handler)); }
  ThreeButtonDialog& AddNeutralAdsHandler(Action handler) { return Listen(OnNeutralAds, std::move(handler)); }

  // Takes handlers off by their owner, so pass the object that the handler was added for.
  ThreeButtonDialog& RemovePositiveHandler(const Tracked* owner) { return Forget(OnPositive, owner); }
  ThreeButtonDialog& RemoveNegativeHandler(const Tracked* owner) { return Forget(OnNegative, owner); }
  ThreeButtonDialog& RemoveNeutralHandler(const Tracked* owner) { return Forget(OnNeutral, owner); }
  ThreeButtonDialog& RemoveNeutralAdsHandler(const Tracked* owner) { return Forget(OnNeutralAds, owner); }
  ThreeButtonDialog& RemoveHideArea();

  Ref<Text> TxtTitle() const { return Title(); }
  Ref<Text> TxtMessage() const { return _txtMessage; }
  // Null when the template has no such button; check before use.
  Ref<Button> GetPositiveButton() const { return _positiveButton; }

  // Answer is private, so an override that still wants the log line, the event and the hiding must
  // call this version.
  virtual void OnPositiveClicked() { Answer(OnPositive, "OnPositiveClicked"); }
  void OnNegativeClicked() { Answer(OnNegative, "OnNegativeClicked"); }
  void OnNeutralClicked() { Answer(OnNeutral, "OnNeutralClicked"); }
  void OnNeutralAdsClicked() { OnNeutralAds.Invoke(); }

 protected:
  // An override must call this one, or the buttons stay unwired.
  void Start() override;

 private:
  ThreeButtonDialog& Offer(const Ref<Button>& button, bool offered);
  ThreeButtonDialog& Listen(Event<>& answer, Action handler);
  ThreeButtonDialog& Forget(Event<>& answer, const Tracked* owner);
  void Answer(const Event<>& answer, const char* name);

  // SetMessage writes to it without a check, so a template whose message is set must supply it.
  Ref<Text> _txtMessage;
  Ref<Button> _positiveButton;
  Ref<Button> _negativeButton;
  Ref<Button> _neutralButton;
  Ref<Button> _neutralAds;
};

}  // namespace Korvane::Gushmore
