/*
 * Plays the tutorial from a new game to its end through ScriptedPlayer. The tests differ mainly in
 * onNewStep, which PlayUntil calls when it first meets a step: it inspects the texts, restarts the
 * game or presses Back. The hook and the options must be set before the game starts.
 */
#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "core/boot/context.h"
#include "core/extensions/game_extension_utils.h"
#include "engine/base/format.h"
#include "tutorial/scripted_player.h"

namespace Korvane::Gushmore {

namespace {

class TutorialPlaythrough : public ScriptedPlayer {
 protected:
  /// With TUTORIAL_SHOTS naming a folder, this also leaves a picture of every step there.
  void InspectEveryStep() {
    onNewStep = [this](Step step) {
      EXPECT_THAT(OverflowingTexts(), testing::IsEmpty()) << EnumName(step);
      const char* shots = std::getenv("TUTORIAL_SHOTS");
      if (shots == nullptr) return;
      // Late hints come and adverts go in this time.
      Wait(6);
      // The step is already in `seen` when the hook runs, so the first picture gets 101. Three
      // digits keep the pictures in playing order when sorted by name.
      Shot(std::filesystem::path(shots) /
           Concat(options.launch.language.value_or("en"), 100 + seen.size(), "_", step, ".png"));
    };
  }
};

using SlowTutorialPlaythrough = TutorialPlaythrough;

void ExpectFeaturesOpen() {
  using enum GameExtensionType;
  for (const GameExtensionType feature : EnumValues<GameExtensionType>()) {
    // The features that the tutorial need not open. The range check relies on the order in which
    // the enum declares its values.
    const bool opensOtherwise = feature == NONE || feature == EXTENSION_BONUS_MEGAPUMP ||
                                (feature >= EXTENSION_JUNGLE_WELL_MINING && feature <= EXTENSION_JUNGLE_MACHINE_MINING);
    EXPECT_TRUE(opensOtherwise || Context::Features().IsAvailable(feature)) << EnumName(feature);
  }
}

TEST_F(TutorialPlaythrough, ANewPlayerFinishesEveryScenario) {
  InspectEveryStep();
  StartNewGame();
  PlayUntil();

  EXPECT_EQ(seen.size(), 73) << "all steps but the moment of leaving for the desert";
  ExpectFeaturesOpen();
  const std::vector<std::string> events = AnalyticsEvents();
  for (const char* event : {"tutor_pump_complete", "tutor_money_auto_\u0441omplete", "tutor_location_step1_start"}) {
    EXPECT_EQ(std::ranges::count(events, event), 1) << event;
  }
}

TEST_F(SlowTutorialPlaythrough, FitsInRussianOnATallScreen) {
  options.launch.language = "ru";
  options.size = {720, 1600};
  InspectEveryStep();
  StartNewGame();
  PlayUntil();
}

TEST_F(SlowTutorialPlaythrough, FinishesWithARestartAtEveryStep) {
  onNewStep = [this](Step) { Restart(); };
  StartNewGame();
  PlayUntil();
  ExpectFeaturesOpen();
}

TEST_F(SlowTutorialPlaythrough, FinishesWithTheBackKeyAtEveryStep) {
  onNewStep = [this](Step) { Back(); };
  StartNewGame();
  PlayUntil();
  ExpectFeaturesOpen();
}

}  // namespace

}  // namespace Korvane::Gushmore
