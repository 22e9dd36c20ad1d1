#pragma once

#include <optional>
#include <string>

#include "engine/base/event.h"
#include "engine/base/format.h"
#include "engine/scene/component.h"

namespace Korvane::Gushmore {

class Button;
class Text;

/// The base of every modal window. It is shown once, and hiding destroys it.
class Dialog : public Component {
 public:
  /// Handlers take the dialog's object, or nothing.
  using Handler = Callback<Ref<Object>>;

  Event<Ref<Object>> OnDialogShown;
  Event<Ref<Object>> OnDialogHidden;

  bool IsModal() const override { return true; }

  /// Dialogs are opened through `OilDialogsContainer`, which calls this.
  virtual void Show(const ObjectRef& parent, const std::string& className);
  /// Every way of closing ends here; an override that does not call it keeps the dialog open.
  virtual void Hide();

  bool Visible() const { return _visible; }
  const std::string& ClassName() const { return _className; }

  Dialog& AddShownHandler(Handler handler);
  Dialog& AddHiddenHandler(Handler handler);
  /// Handlers are removed by their owner.
  Dialog& RemoveShownHandler(const Tracked* owner);
  Dialog& RemoveHiddenHandler(const Tracked* owner);

  /// A tap beside the panel no longer closes the dialog.
  Dialog& DisableHideArea();
  /// Over another dialog the frame darkens the screen further, so that the one beneath reads as background.
  void SetOverAnotherDialog(bool over);
  /// Moves the dialog in front of all others on its canvas.
  void SetOnTopCanvas();

  /// Shows a term in the frame's note line for six seconds, in place of an earlier note.
  void ShowToast(const std::string& term, const std::optional<FormatArg>& argument = std::nullopt);
  void StopToast();

  // The parts of the frame; empty where it lacks one.
  Ref<Button> CloseButton() const;
  Ref<Button> HideArea() const;
  Ref<Text> Title() const;
  Ref<Text> Note() const;

 protected:
  /// Makes the close button, the hide area and a button on the dialog's own object call `Hide`.
  void Start() override;

 private:
  std::string _className;
  bool _visible = false;
  Job _noteTimer;
};

}  // namespace Korvane::Gushmore
