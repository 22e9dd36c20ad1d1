/*
 * Goes through data files, then templates, then scenes, and turns each ContentError into one entry
 * of the result. Templates and scenes are built and destroyed at once. A file stops at its first
 * error, so it adds at most one message, and the next file is still tried.
 */
#include "engine/content/content_check.h"

#include "engine/base/errors.h"
#include "engine/content/builder.h"
#include "engine/content/content.h"
#include "engine/content/data.h"
#include "engine/scene/world.h"

namespace Korvane::Gushmore {

std::vector<std::string> CheckAllContent() {
  std::vector<std::string> problems;
  const auto check = [&problems](const std::string& folder, void (*load)(const std::string&)) {
    for (const std::string& name : Content::List(folder)) {
      try {
        load(name);
      } catch (const ContentError& error) {
        problems.emplace_back(error.what());
      }
      // Runs after a failed load too, before the next file is built.
      World::Instance().FreeDestroyed();
    }
  };
  check("data", [](const std::string& name) { Data::Load(name); });
  check("templates", [](const std::string& name) { BuildTemplate(name)->Destroy(); });
  check("scenes", [](const std::string& name) { BuildScene(name)->Destroy(); });
  return problems;
}

}  // namespace Korvane::Gushmore
