/*
 * Drives the advert, store and game-service screens through the Platform accessors and reads the
 * outcome from named controls on the screen. The fixture appends each advert event and store
 * result to a list as it arrives, so a test checks both what happened and in which order. Calls
 * only ask for something: frames have to pass before events and screens follow.
 */
#include "engine/content/content.h"
#include "engine/render/texture_prefetch.h"
#include "platform/platform.h"
#include "support/game_test.h"

namespace Korvane::Gushmore {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Not;
using enum AdvertEvent;

class SystemScreensTest : public GameTest {
 protected:
  void StartWithAdverts() {
    // The handler is set before the adverts start, and what the start itself reports is cleared
    // afterwards, so a test's list begins with its own actions.
    Start();
    Platform::Adverts().SetEventHandler([this](AdvertEvent event, const std::string&) { events.push_back(event); });
    Platform::Adverts().Start("");
    Frames();
    events.clear();
  }

  void Purchase() {
    Platform::Store().Purchase({"vip", "VIP", "4.99$"}, [this](StoreResult result) { results.push_back(result); });
    Frames();
  }

  std::vector<AdvertEvent> events;
  std::vector<StoreResult> results;
};

TEST_F(SystemScreensTest, ARewardedCardPaysAfterFiveSecondsEvenAtTimeScaleZeroAndAcrossScenes) {
  StartWithAdverts();
  // At scale zero a countdown on game time would never end, so the reward below proves that the
  // card counts unscaled time.
  Time::SetScale(0);
  Platform::Adverts().ShowRewarded();
  EXPECT_TRUE(events.empty());
  Content::Provide("scenes/bare.xml", "<scene/>");
  LoadScene("bare");
  Wait(4.8);
  // 0.2 of the five seconds are left, shown rounded up as 1; the next 0.3 s carry the card past
  // its end.
  EXPECT_EQ(TextOf("countdown"), "Reward in 1 s");
  EXPECT_FALSE(Platform::Adverts().IsRewardedAvailable());
  Wait(0.3);
  EXPECT_THAT(events, ElementsAre(RewardedUnavailable, RewardedOpened, RewardedStarted, RewardedEnded, RewardedEarned,
                                  RewardedClosed, RewardedAvailable));
  EXPECT_FALSE(HasDialog("SystemCard"));
}

TEST_F(SystemScreensTest, TheNextAdvertsPosterIsAskedForBeforeItsCardIsShown) {
  std::vector<std::string> asked;
  TexturePrefetch::SetHandler(
      [&asked](const Texture& texture) { asked.push_back(texture.file.parent_path().filename()); });
  StartWithAdverts();
  EXPECT_THAT(asked, Contains("desert"));
  asked.clear();
  Platform::Adverts().ShowRewarded();
  EXPECT_THAT(asked, Contains("sea"));
  EXPECT_THAT(asked, Not(Contains("desert")));
  // The handler refers to the local list, so it must be removed before the list goes out of scope.
  TexturePrefetch::SetHandler(nullptr);
}

TEST_F(SystemScreensTest, ClosingARewardedCardEarlyPaysNothing) {
  StartWithAdverts();
  Platform::Adverts().ShowRewarded();
  Wait(1);
  Tap("advert_close");
  // The first card is closed by its button, this one by Back; both ways must report a close.
  Platform::Adverts().ShowRewarded();
  Back();
  // Longer than the five seconds, so a countdown that outlived its card would show up as an earned
  // reward.
  Wait(6);
  EXPECT_EQ(std::ranges::count(events, RewardedClosed), 2);
  EXPECT_THAT(events, Not(Contains(RewardedEarned)));
}

TEST_F(SystemScreensTest, AnInterstitialShowsOnceForEachLoad) {
  StartWithAdverts();
  Platform::Adverts().LoadInterstitial();
  Platform::Adverts().ShowInterstitial();
  Frames();
  Tap("advert_close");
  // The one load was used up by the first show, so this one reports a failure.
  Platform::Adverts().ShowInterstitial();
  Frames();
  EXPECT_THAT(events, ElementsAre(InterstitialReady, InterstitialOpened, InterstitialShowSucceeded, InterstitialClosed,
                                  InterstitialShowFailed));
}

TEST_F(SystemScreensTest, TheBannerShowsOnlyWhileItIsLoadedAndAskedFor) {
  StartWithAdverts();
  Platform::Adverts().LoadBanner(BannerSize::Smart);
  Platform::Adverts().DisplayBanner();
  Frames();
  EXPECT_TRUE(Shows("Advert"));
  Platform::Adverts().DestroyBanner();
  // Asking again is not enough once the loaded banner is destroyed.
  Platform::Adverts().DisplayBanner();
  Frames();
  EXPECT_FALSE(Shows("Advert"));
}

TEST_F(SystemScreensTest, WithoutAStoreNothingIsSold) {
  Start();
  Purchase();
  EXPECT_TRUE(Shows("not available"));
  Tap("notice_confirm");
  Frames();
  EXPECT_THAT(results, ElementsAre(StoreResult::Unavailable));
}

TEST_F(SystemScreensTest, TheSandboxCompletesOrCancels) {
  UseSettings(R"({"store": "sandbox"})");
  Start();
  // The first button completes the purchase and the second cancels it, which gives the order of
  // the results below.
  for (const char* button : {"notice_confirm", "close"}) {
    Purchase();
    Wait(0.5);
    EXPECT_TRUE(Shows("no money is charged"));
    Tap(button);
    Frames();
  }
  EXPECT_THAT(results, ElementsAre(StoreResult::Purchased, StoreResult::Cancelled));
}

TEST_F(SystemScreensTest, AchievementsNeedASignIn) {
  Start();
  Platform::GameServices().ShowAchievements();
  Frames();
  EXPECT_EQ(TextOf("ribbon/title"), "Sign in");
  Platform::GameServices().Authenticate();
  Back();
  Platform::GameServices().ShowAchievements();
  Frames();
  EXPECT_EQ(TextOf("ribbon/title"), "Achievements");
}

}  // namespace
}  // namespace Korvane::Gushmore
