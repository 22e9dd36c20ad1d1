/*
 * Reads XML files below one root folder on first demand and keeps them parsed; text given to
 * `Provide` takes the place of a file. The revision tells the cache of blueprints when content it
 * may have used has changed.
 */
#include "engine/content/content.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <unordered_map>

#include "engine/base/errors.h"

namespace Korvane::Gushmore {
namespace {

namespace fs = std::filesystem;

struct Library {
  // On Linux this link leads to the running program, so the folder is found beside it whatever the
  // working directory.
  fs::path root = fs::read_symlink("/proc/self/exe").parent_path() / "content";
  std::unordered_map<std::string, Element> files;
  int revision = 1;
};

Library& GetLibrary() {
  static Library library;
  return library;
}

}  // namespace

const fs::path& Content::Root() { return GetLibrary().root; }

void Content::SetRoot(const fs::path& root) {
  // Drops all parsed and provided files, which ends the references that `Read` returned.
  if (root != Root()) GetLibrary() = {root, {}, Revision() + 1};
}

bool Content::Exists(const std::string& path) { return GetLibrary().files.contains(path) || fs::exists(Root() / path); }

const Element& Content::Read(const std::string& path) {
  auto& files = GetLibrary().files;
  // A kept entry wins over the disk, so later edits of the file go unseen.
  if (const auto found = files.find(path); found != files.end()) return found->second;
  const std::ifstream file(Root() / path);
  if (!file) throw ContentError(path + ": no such file");
  std::ostringstream text;
  text << file.rdbuf();
  // Adding other files does not move this element, so the reference holds until its entry is
  // replaced or removed.
  return files.emplace(path, Element::Parse(text.str(), path)).first->second;
}

std::vector<std::string> Content::List(const std::string& folder) {
  std::vector<std::string> names;
  std::error_code missing;
  // With the error code a missing folder gives an empty list instead of an exception. Provided
  // files are not listed.
  for (const auto& entry : fs::recursive_directory_iterator(Root() / folder, missing)) {
    if (entry.path().extension() != ".xml") continue;
    // For the folder "templates", "templates/ui/button.xml" becomes "ui/button", the form that
    // `Blueprint::OfTemplate` takes.
    names.push_back(entry.path().lexically_relative(Root() / folder).replace_extension().generic_string());
  }
  // Directories are walked in no fixed order.
  std::ranges::sort(names);
  return names;
}

void Content::Provide(const std::string& path, const std::string& xml) {
  // `second` is true for a new path, from which nothing kept was derived, so only a replacement
  // raises the revision.
  if (!GetLibrary().files.insert_or_assign(path, Element::Parse(xml, path)).second) ++GetLibrary().revision;
}

void Content::Withdraw(const std::string& path) {
  // The next read of this path goes to the disk again.
  if (GetLibrary().files.erase(path) > 0) ++GetLibrary().revision;
}

int Content::Revision() { return GetLibrary().revision; }

}  // namespace Korvane::Gushmore
