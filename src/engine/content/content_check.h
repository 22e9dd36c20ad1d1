#pragma once

#include <string>
#include <vector>

namespace Korvane::Gushmore {

/// Builds every scene, template and data file without waking anything, and returns what is wrong with them.
std::vector<std::string> CheckAllContent();

}  // namespace Korvane::Gushmore
