#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/base/log.h"

namespace Korvane::Gushmore {

/// The warnings and errors that `act` logs.
template <class Act>
std::string WarningsDuring(Act&& act) {
  Log::SetLevel(Log::Level::Warning);
  testing::internal::CaptureStderr();
  act();
  Log::SetLevel(Log::Level::Error);
  return testing::internal::GetCapturedStderr();
}

}  // namespace Korvane::Gushmore
