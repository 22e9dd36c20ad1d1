#pragma once

#include <optional>
#include <stop_token>
#include <string_view>

#include "platform/pictures/bitmap.h"

namespace Korvane::Gushmore {

/// The size that a PNG's header gives. None for anything else.
std::optional<Bitmap::Size> SizeOfPng(std::string_view png);
/// None unless the bytes are a sound PNG of at most `maxSide` pixels each way, and soon none once `stop` is requested.
std::optional<Bitmap> DecodePng(std::string_view png, int maxSide, const std::stop_token& stop);

}  // namespace Korvane::Gushmore
