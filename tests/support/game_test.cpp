/*
 * Runs each test's game in a temporary folder: boots it into a scene, relaunches it there, and
 * reads back the errors and analytics that it left.
 */
#include "support/game_test.h"

#include <nlohmann/json.hpp>

#include <utility>

#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "platform/files/files.h"

namespace Korvane::Gushmore {

GameTest::GameTest() { options.launch.dataFolder = folder.Path(); }

// Quits while `folder` still exists: members are destroyed after this body, and the folder takes
// its contents with it.
GameTest::~GameTest() { Quit(); }

void GameTest::Play(const std::string& preset, const std::string& scene, std::function<void()> prepare) {
  options.preset = preset;
  // Without a `prepare`, one already set in `options` stays in force.
  if (prepare) options.prepare = std::move(prepare);
  Start();
  BootInto(scene);
}

void GameTest::Restart(double secondsAway, const std::string& scene) {
  Relaunch(secondsAway);
  BootInto(scene);
}

void GameTest::UseSettings(const std::string& json) {
  ASSERT_TRUE(WriteFileAtomically(folder / "settings.json", json));
}

void GameTest::ExpectError(const std::string& text) {
  const std::vector<std::string> errors = Log::TakeErrors();
  EXPECT_FALSE(errors.empty()) << "no error was logged; expected one with: " << text;
  // `Each` also accepts an empty list, hence the check above.
  EXPECT_THAT(errors, testing::Each(testing::HasSubstr(text)));
}

std::vector<std::string> GameTest::AnalyticsEvents() const {
  std::vector<std::string> names;
  for (const std::string& line : Split(ReadFile(folder / "analytics.jsonl").value_or(""), "\n")) {
    names.push_back(nlohmann::json::parse(line).at("event"));
  }
  return names;
}

}  // namespace Korvane::Gushmore
