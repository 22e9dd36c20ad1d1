#pragma once

#include <filesystem>
#include <optional>
#include <utility>

#include "platform/pictures/pictures.h"

namespace Korvane::Gushmore {

/// Downloaded pictures as PNG files below a folder.
class FolderPictures final : public PictureStore {
 public:
  explicit FolderPictures(std::filesystem::path folder) : _folder(std::move(folder)) {}

  bool Save(std::string_view name, std::string_view encoded) override;
  Sprite LoadSprite(std::string_view name) override;

 private:
  std::optional<std::filesystem::path> FileOf(std::string_view name) const;

  std::filesystem::path _folder;
};

}  // namespace Korvane::Gushmore
