/*
 * Finds a grade's look by searching the loaded list in order, so a second entry for the same grade
 * is never reached.
 */
#include "casino/chests/chest_styles.h"

#include <stdexcept>

#include "engine/base/format.h"
#include "engine/content/fields.h"
#include "engine/content/registry.h"

namespace Korvane::Gushmore {

GUSHMORE_DATA(ChestStyles);

void ChestStyle::Declare(Fields& fields) {
  fields("type", type)("name", name)("contents", contents)("color", color);
  fields("icon", icon)("picture", picture)("ribbon", ribbon);
}

const ChestStyle& ChestStyles::Of(ChestType type) {
  for (const ChestStyle& style : Data::Get<ChestStyles>("chests/styles")._styles) {
    if (style.type == type) return style;
  }
  // A real grade that the data leaves out ends here too, so each grade that is shown needs an
  // entry.
  throw std::out_of_range(Concat("There is no style for the chest ", type));
}

}  // namespace Korvane::Gushmore
