/*
 * Declares the frame's parts by name, so that `Dialog` can find those that the content provides.
 */
#include "ui/dialogs/dialog_frame.h"

#include "engine/text/text.h"
#include "engine/widgets/button.h"

namespace Korvane::Gushmore {

GUSHMORE_COMPONENT(DialogFrame);

void DialogFrame::Declare(Fields& fields) {
  fields("closeButton", closeButton)("hideArea", hideArea)("title", title)("note", note)("deepShade", deepShade);
}

}  // namespace Korvane::Gushmore
