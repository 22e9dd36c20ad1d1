#pragma once

#include <vector>

#include "engine/base/geometry.h"
#include "engine/content/data.h"
#include "engine/render/sprite.h"
#include "ui/dialogs/beautiful_three_button_dialog_style.h"

namespace Korvane::Gushmore {

/// The icons and colours of one style.
struct BeautifulThreeButtonDialogStyleSetup {
  void Declare(Fields& fields);

  BeautifulThreeButtonDialogStyle style{};
  Sprite titleIcon;
  Color titleTextColor;
  Sprite valueIcon;
  Color valueTextColor;
};

/// The style table of the styled confirmation.
class BeautifulThreeButtonDialogStyleSetups final : public DataAsset {
 public:
  void Declare(Fields& fields) override;
  /// Throws for a style without a row.
  const BeautifulThreeButtonDialogStyleSetup& Get(BeautifulThreeButtonDialogStyle style) const;

 private:
  std::vector<BeautifulThreeButtonDialogStyleSetup> _styleSetups;
};

}  // namespace Korvane::Gushmore
