#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Korvane::Gushmore {

/// The file's bytes; none when it is missing or cannot be read.
std::optional<std::string> ReadFile(const std::filesystem::path& file);

/// Replaces the file by write, sync, rename, so that a crash leaves the old bytes or the new. Creates missing folders.
/// On failure it logs a warning, leaves the old file and returns false.
[[nodiscard]] bool WriteFileAtomically(const std::filesystem::path& file, std::string_view bytes);

/// Whether outside text is safe as one file's name: letters, digits and "._-", not starting with a point.
bool IsPlainFileName(std::string_view name);

}  // namespace Korvane::Gushmore
