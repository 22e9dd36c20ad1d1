#pragma once

#include "engine/scene/component.h"

namespace Korvane::Gushmore {

class Button;
class Text;

/// Tells the `Dialog` on its object where the common parts are. Each may be absent.
struct DialogFrame final : Component {
  void Declare(Fields& fields) override;

  Ref<Button> closeButton;
  /// The area around the panel.
  Ref<Button> hideArea;
  Ref<Text> title;
  Ref<Text> note;
  /// A further darkening of what lies beneath, shown while the dialog stands over another.
  Ref<Object> deepShade;
};

}  // namespace Korvane::Gushmore
