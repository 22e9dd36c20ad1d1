#pragma once

#include <any>
#include <map>
#include <string>

#include "core/boot/boot_service.h"

namespace Korvane::Gushmore {

/// Hands values to the next scene: they can be read from its start until the load after it.
class SceneData final : public BootService<SceneData> {
 public:
  void AddString(const std::string& key, std::string value) { _nextBundle.strings[key] = std::move(value); }
  void AddObject(const std::string& key, std::any value) { _nextBundle.objects[key] = std::move(value); }

  /// Both are empty for a missing key.
  std::string GetString(const std::string& key) const;
  std::any GetObject(const std::string& key) const;

 private:
  struct Values {
    std::map<std::string, std::string> strings;
    std::map<std::string, std::any> objects;
  };

  void Setup() override;

  Values _activeBundle;
  Values _nextBundle;
};

}  // namespace Korvane::Gushmore
