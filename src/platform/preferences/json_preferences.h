#pragma once

#include <nlohmann/json_fwd.hpp>

#include <filesystem>
#include <string>
#include <utility>

#include "engine/base/preferences.h"

namespace Korvane::Gushmore {

/// The value as JSON; one of a kind that the game never stores is given as it was written.
nlohmann::json ToJson(const PreferenceValue& value);

/// Preferences in a file that holds one flat JSON object.
class JsonPreferences final : public PreferenceStore {
 public:
  explicit JsonPreferences(std::filesystem::path file) : _file(std::move(file)) {}

  /// A damaged file is set aside under the ending ".damaged" and reads as empty. Of a key written twice, which is
  /// warned of, the last counts.
  PreferenceValues Read() override;
  bool Write(const PreferenceValues& values) override;
  std::string Name() const override { return _file.string(); }

 private:
  std::filesystem::path _file;
};

}  // namespace Korvane::Gushmore
