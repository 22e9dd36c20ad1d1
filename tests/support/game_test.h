#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "driver/driver.h"
#include "engine/scene/scenes.h"
#include "support/temp_folder.h"

namespace Korvane::Gushmore {

/// The real game in a data folder of its own, played through everything that `Driver` offers:
///
///     TEST_F(LampTest, Blinks) {
///       Play("mid", "desert", [] { LampUtils::Buy(); });
///       Tap("lamp");
///       UntilDialog("LampDialog");
///       EXPECT_EQ(TextOf("title"), "Lamp");
///     }
///
/// Any error that the game logs fails the test, unless `ExpectError` takes it.
class GameTest : public testing::Test, public Driver {
 protected:
  GameTest();
  ~GameTest() override;

  /// Launches with `options` and stays in the first scene. Without a preset this is a first run.
  void Start() { Launch(options); }
  /// Launches a preset, changed by `prepare`, and boots into a scene.
  void Play(const std::string& preset = "early", const std::string& scene = "home",
            std::function<void()> prepare = nullptr);
  /// Quits, lets the seconds pass, launches again and boots into a scene.
  void Restart(double secondsAway = 0, const std::string& scene = "home");

  /// The player's settings for the launches that follow, such as R"({"store": "sandbox"})".
  void UseSettings(const std::string& json);
  /// Takes the errors logged so far. There must be one, and each must contain the text.
  static void ExpectError(const std::string& text);
  /// The names of the analytics events so far, oldest first.
  std::vector<std::string> AnalyticsEvents() const;

  /// The first active `T`; throws when there is none.
  template <class T>
  static T& The() {
    const Ref<T> found = Scenes::Find<T>();
    if (!found) throw DriverError("there is no active " + TypeNameOf(typeid(T)));
    return *found;
  }

  TempFolder folder;
  DriverOptions options;
};

}  // namespace Korvane::Gushmore
