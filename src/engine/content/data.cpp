/*
 * Turns a file below `data/` into an object of the class named by its root element, and keeps it
 * for later calls. The map owns the assets through pointers, so references already handed out stay
 * valid as it grows.
 */
#include "engine/content/data.h"

#include "engine/base/format.h"
#include "engine/base/statics.h"
#include "engine/content/content.h"

namespace Korvane::Gushmore {
namespace {

struct LoadedData {
  std::unordered_map<std::string, std::unique_ptr<DataAsset>> assets;
};

}  // namespace

const DataAsset& Data::Load(const std::string& name) {
  auto& assets = Statics::Get<LoadedData>().assets;
  if (const auto found = assets.find(name); found != assets.end()) return *found->second;
  const Element& root = Content::Read("data/" + name + ".xml");
  auto asset = Registry<DataAsset>::Create(root.name);
  if (!asset) root.place.Fail(Format("unknown kind of data '{}'", root.name));
  // With no resolver, a "#name" reference in a data file is refused.
  Fields::Of(*asset).Read(root, nullptr);
  // Stored only after a full read, so a failed file is read again on the next call.
  return *(assets[name] = std::move(asset));
}

}  // namespace Korvane::Gushmore
