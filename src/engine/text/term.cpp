/*
 * Makes a Term from an attribute, reporting a name that has no text; an empty name passes
 * unchecked.
 */
#include "engine/text/term.h"

#include "engine/text/localization.h"

namespace Korvane::Gushmore {

Term Term::FromAttribute(const Attribute& attribute) {
  if (!attribute.value.empty() && !Localization::Has(attribute.value)) {
    attribute.place.Fail(Format("unknown term '{}'", attribute.value));
  }
  return Term(attribute.value);
}

}  // namespace Korvane::Gushmore
