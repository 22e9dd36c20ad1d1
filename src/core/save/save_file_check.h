#pragma once

#include <filesystem>

#include "core/save/save_data.h"

namespace Korvane::Gushmore {

/// Reads every row of the saved game and proves, by a real write, that the file can also be written. Indexes that
/// alone are damaged are rebuilt by that write. Throws `StartupError`, naming the file and the reason, when the file
/// cannot be read or written; it is then left byte for byte as it was found, and so are its log and its shared memory.
SaveData CheckSaveFile(const std::filesystem::path& file);

}  // namespace Korvane::Gushmore
