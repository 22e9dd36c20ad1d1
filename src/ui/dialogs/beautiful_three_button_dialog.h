#pragma once

#include "ui/dialogs/beautiful_three_button_dialog_style_setups.h"
#include "ui/dialogs/three_button_dialog.h"

namespace Korvane::Gushmore {

class Image;

/// A confirmation with a picture and a value line, such as a price or a prize. Style `NONE` has neither.
class BeautifulThreeButtonDialog final : public ThreeButtonDialog {
 public:
  using Style = BeautifulThreeButtonDialogStyle;

  void Declare(Fields& fields) override;

  /// An empty `titleIcon` leaves the choice to the style. The sizes are the value's largest and the message's smallest.
  BeautifulThreeButtonDialog& Setup(Style style, std::int64_t value, const Sprite& titleIcon, float valueSize,
                                    float messageSize);
  /// Shows `valueText` as it is; `isOne` takes the negative button away.
  BeautifulThreeButtonDialog& Setup(Style style, const std::string& valueText, const Sprite& titleIcon, bool isOne);
  /// Leaves the value line's text as it is, and starts the message from the world's origin.
  BeautifulThreeButtonDialog& Setup(Style style, const Sprite& titleIcon);

 private:
  void SetupCommon(Style style, const Sprite& titleIcon);
  void RebuildValueLine();

  Ref<Object> _picture;
  Ref<Image> _titleIcon;
  Ref<Object> _valueLine;
  Ref<Image> _valueIcon;
  Ref<Text> _valueText;
  float _largestMessageSize = 36;
  Asset<BeautifulThreeButtonDialogStyleSetups> _styleSetups;
};

}  // namespace Korvane::Gushmore
