#pragma once

#include <filesystem>
#include <random>
#include <string>
#include <vector>

namespace Korvane::Gushmore {

/// Gives some rows of the saved game and some preferences values that no play leads to: not a number, infinite,
/// negative, huge, or no member of their enumeration. Returns each change as "key=value".
std::vector<std::string> SpoilSavedValues(const std::filesystem::path& dataFolder, std::mt19937_64& chance);

}  // namespace Korvane::Gushmore
