/*
 * Checks when the game asks for a rating: some 300 seconds after a start or a help step, not over
 * an open dialog, once a run, and not after the player has rated.
 */
#include "core/boot/in_game_services_handler.h"
#include "core/messaging/messenger.h"
#include "engine/content/content.h"
#include "support/game_test.h"

namespace Korvane::Gushmore {
namespace {

class RatingTimeTest : public GameTest {
 protected:
  RatingTimeTest() {
    Content::Provide("scenes/quiet.xml", R"(<scene><use template="kit/dialog_layers"/><object><Canvas/>
      <object name="gear" size="90 90"><Image/><Button/><SettingsOpener/></object></object></scene>)");
    Play("early", "quiet");
  }

  // Finishes a help step, waits just past the delay and tells whether the question is showing.
  bool AsksAfterAHelpStep() {
    Messenger::Broadcast(MessengerKeys::HELP_COMPLETE);
    Wait(301);
    return HasDialog("RateDialog");
  }
};

TEST_F(RatingTimeTest, AnOpenDialogPutsTheQuestionOffUntilTheNextHelpStep) {
  Tap("gear");
  Wait(301);
  EXPECT_EQ(Dialogs(), std::vector<std::string>{"SettingsDialog"});
  Back();

  // Opening the rating extension does not by itself count as having rated.
  InGameServicesHandler::Instance().OpenGameExtension(GameExtensionType::EXTENSION_RATE_GAME);
  EXPECT_TRUE(AsksAfterAHelpStep());
  Back();
  Skip(10 * 24 * 3600);
  EXPECT_FALSE(AsksAfterAHelpStep()) << "once a run";
}

TEST_F(RatingTimeTest, APlayerWhoRatesDuringTheWaitIsNotAsked) {
  // Set after the wait has begun, so the flag must be looked at when the wait ends.
  Context::DataHelper().SetLong("rate_app_", 1);
  Wait(301);
  EXPECT_FALSE(HasDialog("RateDialog"));
}

}  // namespace
}  // namespace Korvane::Gushmore
