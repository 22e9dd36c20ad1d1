/*
 * Declares the link opener for the desktop, which hands each target to a launcher given at
 * construction.
 */
#pragma once

#include <filesystem>
#include <utility>

#include "platform/launcher.h"
#include "platform/links/links.h"

namespace Korvane::Gushmore {

/// Opens links with the desktop's default programs.
class DesktopLinks final : public LinkOpener {
 public:
  DesktopLinks(std::filesystem::path pagesFolder, ProgramLauncher launch)
      : _pagesFolder(std::move(pagesFolder)), _launch(std::move(launch)) {}

  bool CanOpen(std::string_view url) const override;
  bool Open(std::string_view url) override;
  void OpenPage(ShippedPage page) override;

 private:
  bool Launch(std::string target);

  std::filesystem::path _pagesFolder;
  // Passed in rather than fixed, so that a caller can put its own function in place of starting
  // real programs.
  ProgramLauncher _launch;
};

}  // namespace Korvane::Gushmore
