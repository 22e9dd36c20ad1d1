/*
 * Gives `Ref` its throw when an expired handle is dereferenced.
 */
#include "engine/base/ref.h"

#include <stdexcept>

namespace Korvane::Gushmore {

void ThrowDeadRef() { throw std::logic_error("used a reference that is empty or whose target is gone"); }

}  // namespace Korvane::Gushmore
