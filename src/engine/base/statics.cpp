/*
 * Keeps the destroy functions that `Statics::Get` registers and runs them newest first.
 */
#include "engine/base/statics.h"

#include <vector>

namespace Korvane::Gushmore {
namespace {

std::vector<void (*)()>& Destructors() {
  static std::vector<void (*)()> destructors;
  return destructors;
}

}  // namespace

void Statics::OnReset(void (*destroy)()) { Destructors().push_back(destroy); }

void Statics::Reset() {
  while (!Destructors().empty()) {
    const auto destroy = Destructors().back();
    // Removed before the call, so that state created by a destructor is registered cleanly and
    // destroyed by this same loop.
    Destructors().pop_back();
    destroy();
  }
}

}  // namespace Korvane::Gushmore
