/*
 * Turns an exception caught from game code into one log line that names its owner.
 */
#include "engine/scene/guard.h"

#include "engine/base/log.h"
#include "engine/scene/component.h"

namespace Korvane::Gushmore {
namespace {

std::string Describe(const Tracked* owner) {
  if (const auto* component = dynamic_cast<const Component*>(owner)) {
    return Format("{} ({})", component->GetObject()->Path(), component->TypeName());
  }
  // A null owner fails both casts and is logged as "callback"; any other tracked type goes by its
  // class name.
  if (const auto* object = dynamic_cast<const Object*>(owner)) return object->Path();
  return owner != nullptr ? TypeNameOf(typeid(*owner)) : "callback";
}

}  // namespace

void ReportFailure(const Tracked* owner, const std::exception& failure) {
  Log::Error("{}: {}", Describe(owner), failure.what());
}

}  // namespace Korvane::Gushmore
