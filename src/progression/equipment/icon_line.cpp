/*
 * Binds the icon, title and value widgets that derived lines fill.
 */
#include "progression/equipment/icon_line.h"

#include "engine/text/text.h"
#include "engine/widgets/image.h"

namespace Korvane::Gushmore {

void IconLine::Declare(Fields& fields) { fields("icon", _icon)("title", _titleText)("value", _valueText); }

}  // namespace Korvane::Gushmore
