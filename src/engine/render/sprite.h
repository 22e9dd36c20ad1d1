#pragma once

#include <memory>
#include <string>

#include "engine/base/geometry.h"
#include "engine/content/element.h"
#include "engine/render/texture.h"

namespace Korvane::Gushmore {

/// A picture of `content/art`, named by its path without the ending; a cheap value, usable as a field.
class Sprite {
 public:
  /// The nine-slice borders in canvas units; all 0 for a picture that is simply stretched.
  struct Borders {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;
  };

  Sprite() = default;
  /// Throws `ContentError` for an unknown name.
  static Sprite Named(const std::string& name);
  static bool Exists(const std::string& name);
  /// A picture from outside the content, such as a download.
  static Sprite FromFile(const std::filesystem::path& png, Vec2 size);
  static Sprite FromAttribute(const Attribute& attribute);

  explicit operator bool() const { return _info != nullptr; }
  bool operator==(const Sprite&) const = default;

  // An empty sprite has no name, size or texture.
  const std::string& Name() const { return Get().name; }
  /// In canvas units.
  Vec2 Size() const { return Get().size; }
  Vec2 Pivot() const { return Get().pivot; }
  const Borders& GetBorders() const { return Get().borders; }
  const Texture& GetTexture() const { return Get().texture; }

 private:
  struct Info {
    std::string name;
    Vec2 size;
    Vec2 pivot{0.5F, 0.5F};
    Borders borders;
    Texture texture;
  };

  static Sprite Find(const std::string& name);
  const Info& Get() const;

  std::shared_ptr<const Info> _info;
};

}  // namespace Korvane::Gushmore
