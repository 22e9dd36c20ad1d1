#pragma once

#include <exception>

#include "engine/base/errors.h"
#include "engine/base/ref.h"

namespace Korvane::Gushmore {

/// Logs a failure under the path of its owner, if that is an object or a component.
void ReportFailure(const Tracked* owner, const std::exception& failure);

/// Runs game code for the engine: an exception that leaves it is logged, and the game goes on.
template <class Function>
void Guard(const Tracked* owner, const Function& function) {
  const Ref<const Tracked> blamed = owner;
  try {
    function();
  } catch (const StartupError&) {
    throw;
  } catch (const std::exception& failure) {
    ReportFailure(blamed.Get(), failure);
  }
}

}  // namespace Korvane::Gushmore
