/*
 * Takes a modal window through its one showing: `Show` activates the object, puts it last among
 * its siblings and announces it, and `Hide` announces the end and destroys it. The `_visible` flag
 * keeps either from running twice. Parts such as the title and the note are looked up through the
 * `DialogFrame` on the same object at each use, and the note line has a single timer that
 * `ShowToast` and `StopToast` share.
 */
#include "ui/dialogs/dialog.h"

#include "core/analytics/amplitude_event_sender.h"
#include "core/analytics/amplitude_events_keys.h"
#include "core/boot/context.h"
#include "core/messaging/messenger.h"
#include "engine/text/text.h"
#include "engine/widgets/button.h"
#include "engine/widgets/canvas.h"
#include "ui/dialogs/dialog_frame.h"

namespace Korvane::Gushmore {

namespace {

constexpr float kNoteSeconds = 6;

// Reads one part by pointer to member and gives null for a dialog with no frame, so callers need a
// single check for a missing frame and a missing part.
template <class T>
Ref<T> PartOf(const Dialog& dialog, Ref<T> DialogFrame::*part) {
  const auto frame = dialog.Get<DialogFrame>();
  return frame ? (*frame).*part : nullptr;
}

}  // namespace

GUSHMORE_COMPONENT(Dialog);

void Dialog::Start() {
  for (const Ref<Button>& button : {CloseButton(), HideArea(), Get<Button>()}) {
    if (button) button->OnClick.Add(this, &Dialog::Hide);
  }
}

void Dialog::Show(const ObjectRef& parent, const std::string& className) {
  _className = className;
  if (_visible) return;
  Context::Analytics().SendEvent(AmplitudeEventsKeys::ui_dialog_show, {{AmplitudeParameter::theme, TypeName()}});
  SetActive(true);
  // A dialog that already stands on this layer, as one from `DialogsContainer::Make` does, keeps
  // its parent.
  if (Self().Parent() != parent) Self().SetParent(parent, Keep::World);
  Self().SetAsLastSibling();
  // Set before the handlers run, since `DialogController` counts only visible dialogs when it
  // reports the number from its shown handler.
  _visible = true;
  OnDialogShown.Invoke(GetObject());
  Messenger::Broadcast(MessengerKeys::DIALOG_OPEN, Bundle().Set(MessengerKeys::CLASS_NAME, _className));
}

void Dialog::Hide() {
  // The flag falls before the handlers run, so a handler that calls `Hide` again returns here, and
  // `DialogController` no longer counts this dialog.
  if (!std::exchange(_visible, false)) return;
  SetActive(false);
  OnDialogHidden.Invoke(GetObject());
  Messenger::Broadcast(MessengerKeys::DIALOG_CLOSED, Bundle().Set(MessengerKeys::CLASS_NAME, _className));
  // Comes last, so that the hidden handlers receive an object that has not yet been destroyed.
  Self().Destroy();
}

Dialog& Dialog::AddShownHandler(Handler handler) {
  OnDialogShown.Add(std::move(handler));
  return *this;
}

Dialog& Dialog::AddHiddenHandler(Handler handler) {
  OnDialogHidden.Add(std::move(handler));
  return *this;
}

Dialog& Dialog::RemoveShownHandler(const Tracked* owner) {
  OnDialogShown.RemoveAll(owner);
  return *this;
}

Dialog& Dialog::RemoveHiddenHandler(const Tracked* owner) {
  OnDialogHidden.RemoveAll(owner);
  return *this;
}

Dialog& Dialog::DisableHideArea() {
  if (const auto area = HideArea()) area->SetInteractable(false);
  return *this;
}

void Dialog::SetOverAnotherDialog(bool over) {
  if (const auto shade = PartOf(*this, &DialogFrame::deepShade)) shade->SetActive(over);
}

void Dialog::SetOnTopCanvas() {
  const Ref<Object> layer = Self().Parent();
  const auto canvas = layer ? layer->GetInParents<Canvas>() : nullptr;
  if (!canvas) return;
  // Out of the layer, the dialog no longer stands under the layer's sorting, so it takes that over
  // unless it has its own.
  if (!Self().OwnSorting()) Self().SetSorting(layer->OwnSorting());
  Self().SetParent(canvas->GetObject(), Keep::World);
}

void Dialog::ShowToast(const std::string& term, const std::optional<FormatArg>& argument) {
  // The earlier timer must stop first: a note shown five seconds after another would otherwise
  // vanish after one second instead of six.
  StopToast();
  const auto note = Note();
  if (!note) return;
  argument ? note->SetTerm(term, *argument) : note->SetTerm(term);
  note->SetActive(true);
  _noteTimer = Invoke(kNoteSeconds, &Dialog::StopToast);
}

void Dialog::StopToast() {
  _noteTimer.Stop();
  if (const auto note = Note()) note->SetActive(false);
}

Ref<Button> Dialog::CloseButton() const { return PartOf(*this, &DialogFrame::closeButton); }
Ref<Button> Dialog::HideArea() const { return PartOf(*this, &DialogFrame::hideArea); }
Ref<Text> Dialog::Title() const { return PartOf(*this, &DialogFrame::title); }
Ref<Text> Dialog::Note() const { return PartOf(*this, &DialogFrame::note); }

}  // namespace Korvane::Gushmore
