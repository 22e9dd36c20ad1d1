#include "platform/pictures/folder_pictures.h"

#include "engine/base/strings.h"
#include "platform/files/files.h"
#include "platform/pictures/bitmap.h"

namespace Korvane::Gushmore {

bool FolderPictures::Save(std::string_view name, std::string_view encoded) {
  const auto file = FileOf(name);
  const auto bitmap = file ? Bitmap::Decode(encoded) : std::nullopt;
  return bitmap && bitmap->SavePng(*file);
}

Sprite FolderPictures::LoadSprite(std::string_view name) {
  const auto file = FileOf(name);
  const auto bitmap = file ? Bitmap::Load(*file) : std::nullopt;
  if (!bitmap) return {};
  return Sprite::FromFile(*file, {static_cast<float>(bitmap->width), static_cast<float>(bitmap->height)});
}

std::optional<std::filesystem::path> FolderPictures::FileOf(std::string_view name) const {
  std::filesystem::path file = _folder;
  for (const std::string& step : Split(std::string(name) + ".png", "/")) {
    if (!IsPlainFileName(step)) return std::nullopt;
    file /= step;
  }
  return file;
}

}  // namespace Korvane::Gushmore
