#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/content/element.h"

namespace Korvane::Gushmore {

/// The built content folder. Its files never change while the process runs, so they are parsed once for all games.
class Content {
 public:
  /// `content` beside the program, unless set otherwise.
  static const std::filesystem::path& Root();
  static void SetRoot(const std::filesystem::path& root);

  /// `path` is relative and has its ending, as in "scenes/home.xml".
  static bool Exists(const std::string& path);
  /// The root element of an XML file; throws `ContentError`.
  static const Element& Read(const std::string& path);
  /// The XML files anywhere below a folder, sorted, without the folder and the ending.
  static std::vector<std::string> List(const std::string& folder);

  /// Supplies an XML file from memory. It can be read like any other, but is not listed.
  static void Provide(const std::string& path, const std::string& xml);
  /// Undoes `Provide`.
  static void Withdraw(const std::string& path);
  /// Changes whenever what was read before may no longer hold.
  static int Revision();
};

}  // namespace Korvane::Gushmore
