/*
 * Turns picture names into shared, immutable descriptions read from a text index under the content
 * root. Named lookups all go through `Find` and differ in how they treat an unknown name; pictures
 * from other files bypass the index. Sprites handed out earlier keep their description alive when
 * the index is read anew.
 */
#include "engine/render/sprite.h"

#include <fstream>
#include <unordered_map>

#include "engine/base/errors.h"
#include "engine/base/format.h"
#include "engine/content/content.h"
#include "engine/scene/screen.h"

namespace Korvane::Gushmore {

Sprite Sprite::Find(const std::string& name) {
  static std::unordered_map<std::string, Sprite> sprites;
  static std::filesystem::path indexedRoot;
  // A changed root rebuilds the index with new descriptions. Sprites compare by pointer, so one
  // from before the change no longer equals its namesake.
  if (indexedRoot.native() != Content::Root().native()) {
    indexedRoot = Content::Root();
    sprites.clear();
    std::ifstream index(indexedRoot / "sprites.txt");
    for (std::string id; index >> id;) {
      const auto info = std::make_shared<Info>();
      auto& [left, top, right, bottom] = info->borders;
      // Fields are separated by white space, so a name cannot contain any. The bindings are
      // references, which is how the borders reach `info`.
      index >> info->size.x >> info->size.y >> info->pivot.x >> info->pivot.y >> left >> top >> right >> bottom;
      info->name = id;
      info->texture.file = indexedRoot / "art" / (id + ".png");
      info->texture.naturalWidth = info->size.x * Screen::kCanvasScale;
      sprites[id]._info = info;
    }
  }
  const auto found = sprites.find(name);
  return found != sprites.end() ? found->second : Sprite();
}

Sprite Sprite::Named(const std::string& name) {
  Sprite sprite = Find(name);
  if (!sprite) throw ContentError(Format("unknown sprite '{}'", name));
  return sprite;
}

bool Sprite::Exists(const std::string& name) { return static_cast<bool>(Find(name)); }

// Each call makes a new texture id, so two sprites of the same file are unequal and the renderer
// caches them separately.
Sprite Sprite::FromFile(const std::filesystem::path& png, Vec2 size) {
  const auto info = std::make_shared<Info>();
  info->name = png.stem();
  info->size = size;
  info->texture.file = png;
  info->texture.naturalWidth = size.x * Screen::kCanvasScale;
  Sprite sprite;
  sprite._info = info;
  return sprite;
}

Sprite Sprite::FromAttribute(const Attribute& attribute) {
  Sprite sprite = Find(attribute.value);
  // An empty value is a valid way to say "no picture"; only a name that is not found fails.
  if (!sprite && !attribute.value.empty()) attribute.place.Fail(Format("unknown sprite '{}'", attribute.value));
  return sprite;
}

const Sprite::Info& Sprite::Get() const {
  // One lasting empty record lets the accessors return references even for an empty sprite.
  static const Info kEmpty;
  return _info ? *_info : kEmpty;
}

}  // namespace Korvane::Gushmore
