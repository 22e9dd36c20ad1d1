#pragma once

namespace Korvane::Gushmore {

/// Steps to the following language of the list, and from the last to the first.
void SwitchToNextLanguage();

}  // namespace Korvane::Gushmore
