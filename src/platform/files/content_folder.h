#pragma once

#include <filesystem>

namespace Korvane::Gushmore {

/// The built content: beside the program, or where it is installed. Throws `StartupError` when there is none.
std::filesystem::path FindContentFolder();

}  // namespace Korvane::Gushmore
