/*
 * Finds the content relative to the running executable, which Linux exposes as the link
 * /proc/self/exe, and accepts a folder only when sprites.txt exists in it.
 */
#include "platform/files/content_folder.h"

#include "engine/base/errors.h"

namespace Korvane::Gushmore {

std::filesystem::path FindContentFolder() {
  std::error_code ignored;
  const std::filesystem::path programFolder = std::filesystem::read_symlink("/proc/self/exe", ignored).parent_path();
  // A program in /opt/g/bin tries /opt/g/bin/content, then /opt/g/share/gushmore.
  for (const auto& folder : {programFolder / "content", programFolder.parent_path() / "share/gushmore"}) {
    if (std::filesystem::exists(folder / "sprites.txt", ignored)) return folder;
  }
  throw StartupError("The game's content is missing from " + (programFolder / "content").string());
}

}  // namespace Korvane::Gushmore
