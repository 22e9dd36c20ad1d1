/*
 * Tests rewarded videos, interstitials and the banner on a small scene of their own, with game
 * time moved on by the helpers. A test starts the game, waits until the adverts are ready,
 * requests one and then looks at rewards, time scale, volume and the analytics events sent. The
 * last test swaps in a network that shows nothing, so that failures and clicks can be reported by
 * hand.
 */
#include <algorithm>

#include "core/premium/prem_purchase_utils.h"
#include "engine/base/preferences.h"
#include "engine/content/content.h"
#include "engine/text/localization.h"
#include "platform/platform.h"
#include "support/adverts.h"
#include "support/game_test.h"
#include "ui/helpers/safe_area_bottom_resizer.h"

namespace Korvane::Gushmore {
namespace {

class AdvertsTest : public GameTest, public Tracked {
 protected:
  // Only provides the scene and starts nothing, as the tests differ in how and when they start the
  // game.
  void SetUp() override {
    Content::Provide("scenes/adverts.xml", R"(<scene><use template="kit/dialog_layers"/><object><Canvas/>
      <object name="watch" size="200 90"><Image/><AdsViewController text="#caption" loadingEffect="#spinner"/>
        <object name="caption"><Text text="watch"/></object><object name="spinner"><Text text="waiting"/></object>
      </object></object></scene>)");
  }

  void PlayUntilReady(const std::string& preset = "early") {
    Play(preset, "adverts");
    WaitForAdverts(*this);
  }

  void RequestVideo() {
    // The callback is the only place that raises the counter, so its value tells how often a video
    // has paid.
    Context::AdsHelper().PlayVideo({this, [this] { ++rewards; }}, "test");
  }

  // Reports whether an advert really appeared, judged by its close button, and closes it again so
  // that the next call starts from a clear screen.
  bool ShowsInterstitial() {
    Context::AdsHelper().ShowInterstitialIfNeed();
    Frames(3);
    if (!CanTap("advert_close")) return false;
    Tap("advert_close");
    Frames(2);
    return true;
  }

  auto Sent(const std::string& event) const { return std::ranges::count(AnalyticsEvents(), event); }

  int rewards = 0;
};

TEST_F(AdvertsTest, AVideoHoldsTheGameAndPaysOnce) {
  Play("early", "adverts");
  RequestVideo();
  Wait(6);
  EXPECT_EQ(rewards, 0) << "a request during the start-up is ignored";

  WaitForAdverts(*this);
  RequestVideo();
  const double playTime = Time::Now();
  Wait(4);
  // Play time stands still although the test has waited 4 s, because a running video freezes the
  // game.
  EXPECT_EQ(Time::Now(), playTime);
  EXPECT_EQ(Platform::Audio().ListenerVolume(), 0);
  EXPECT_EQ(rewards, 0);

  Wait(5);
  EXPECT_EQ(rewards, 1);
  EXPECT_EQ(Time::Scale(), 1);
  EXPECT_EQ(Platform::Audio().ListenerVolume(), 1);
  // The one video is used up, and the next is not ready at this moment.
  EXPECT_FALSE(Context::AdsHelper().IsAvailable());
  EXPECT_THAT(AnalyticsEvents(),
              testing::IsSupersetOf({"ad_reward_show", "ad_reward_shown", "ad_impression", "ad_revenue"}));
  EXPECT_EQ(Sent("ad_reward_cancel"), 0);
}

TEST_F(AdvertsTest, ClosingEarlyOrLeavingTheScenePaysNothing) {
  PlayUntilReady();
  RequestVideo();
  Wait(1);
  Tap("advert_close");
  // The cancellation is not looked for at once; the event is expected only after this wait.
  Wait(2.2);
  EXPECT_EQ(Sent("ad_reward_cancel"), 1);

  RequestVideo();
  // The request belongs to the scene that is left here, so a video watched afterwards must not pay
  // for it.
  LoadScene("adverts");
  WatchVideo(*this);
  EXPECT_EQ(rewards, 0);
  EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(AdvertsTest, VideosBackToBackAreNotTakenForCancelled) {
  PlayUntilReady();
  for (int video = 0; video < 2; ++video) {
    RequestVideo();
    WatchVideo(*this);
  }
  Wait(3);
  EXPECT_EQ(rewards, 2);
  EXPECT_EQ(Sent("ad_reward_cancel"), 0);
  EXPECT_EQ(Sent("ad_revenue"), 1) << "impressions within 3 s of play are reported once";
}

TEST_F(AdvertsTest, InterstitialsWaitTwoMinutesAndStopForABuyer) {
  PlayUntilReady("mid");
  // Waits for the remainder, so play time reaches 119 s however long the start-up took. Two more
  // seconds pass the two-minute mark.
  Wait(119 - Time::Now());
  EXPECT_FALSE(ShowsInterstitial());
  Wait(2);
  EXPECT_TRUE(ShowsInterstitial());
  EXPECT_EQ(Preferences::GetInt("INTERSTITIAL"), 1);
  EXPECT_FALSE(HasDialog("NoAdsDialog"));
  EXPECT_EQ(Platform::Audio().ListenerVolume(), 1);
  // Showing one starts the waiting time anew, so a second request straight away is refused.
  EXPECT_FALSE(ShowsInterstitial());

  Wait(121);
  // The wait is over by now, so only the purchase can be what holds the advert back. Taking it
  // away again lets the next one through.
  PremPurchaseUtils::SetPurchased(PremPurchaseType::NO_ADS, true);
  EXPECT_FALSE(ShowsInterstitial());
  PremPurchaseUtils::SetPurchased(PremPurchaseType::NO_ADS, false);
  // Set to 4, the counter makes the next interstitial the fifth: it goes back to 0 and the offer
  // to remove adverts appears, which it did not after the first.
  Preferences::SetInt("INTERSTITIAL", 4);
  EXPECT_TRUE(ShowsInterstitial());
  EXPECT_EQ(Preferences::GetInt("INTERSTITIAL"), 0);
  EXPECT_TRUE(HasDialog("NoAdsDialog"));
}

TEST_F(AdvertsTest, AWatchButtonWaitsUntilAVideoIsThere) {
  // Started without waiting for adverts, so the button is first seen while no video is available.
  Start();
  LoadScene("adverts");
  EXPECT_TRUE(Shows("waiting"));
  EXPECT_FALSE(Shows("watch"));
  Context::AdsHelper().InitAds(true);
  Wait(1.1);
  EXPECT_FALSE(Shows("waiting"));
  EXPECT_TRUE(Shows("watch"));
}

TEST_F(AdvertsTest, TheBannerBelongsToTheBankAndGoesWhenAdvertsAreBoughtOff) {
  const auto showsBanner = [this] { return Shows(Localization::Translate("platform_banner")); };
  PlayUntilReady("mid");
  for (const std::string scene : {"bank", "home", "bank"}) {
    LoadScene(scene);
    EXPECT_EQ(showsBanner(), scene == "bank");
    EXPECT_EQ(Platform::Adverts().IsBannerShown(), scene == "bank");
  }
  const Ref<Object> navigation = The<SafeAreaBottomResizer>().GetObject();
  // The navigation is raised to leave room for the banner.
  EXPECT_GE(navigation->AnchoredPosition().y, 85);

  // The start kit includes freedom from adverts, so buying it removes the banner without a change
  // of scene.
  PremPurchaseUtils::ApplyPurchase(PremPurchaseType::START_KIT);
  Frames();
  EXPECT_FALSE(showsBanner());
}

/// A network that has nothing to show and reports what the test tells it to.
class EmptyNetwork final : public AdvertNetwork {
 public:
  // Keeps the handler the game registers, so a test can call it as if the network had sent the
  // event.
  void SetEventHandler(EventHandler handler) override { report = handler; }
  void LoadBanner(BannerSize) override { ++bannerLoads; }

  void SetImpressionHandler(ImpressionHandler) override {}
  void SetConsent(bool) override {}
  void SetMetaData(std::string_view, std::string_view) override {}
  void Start(std::string_view) override {}
  void ValidateIntegration() override {}
  void SetPaused(bool) override {}
  std::string AdvertisingId() const override { return {}; }
  bool IsRewardedAvailable() const override { return false; }
  void ShowRewarded() override {}
  void LoadInterstitial() override {}
  bool IsInterstitialReady() const override { return false; }
  void ShowInterstitial() override {}
  void DisplayBanner() override {}
  void HideBanner() override {}
  void DestroyBanner() override {}
  bool IsBannerShown() const override { return false; }

  EventHandler report;
  int bannerLoads = 0;
};

TEST_F(AdvertsTest, FailuresAreRecoveredFromAndClicksCountForAWeek) {
  Start();
  EmptyNetwork network;
  PlatformServices services = Platform::Services();
  services.adverts = &network;
  // The replacement lasts as long as this object. It is declared after the network it points to
  // and is therefore destroyed before it.
  const Platform::Installation installation(services);
  Context::AdsHelper().InitAds(true);
  WaitForAdverts(*this);

  network.report(AdvertEvent::BannerLoadFailed, "no fill");
  // A failed banner is requested again after 10 s: at 9.9 s there is still the first load alone,
  // at 10.1 s there are two.
  Wait(9.9);
  EXPECT_EQ(network.bannerLoads, 1);
  Wait(0.2);
  EXPECT_EQ(network.bannerLoads, 2);

  // A video that breaks off must not leave the game frozen and mute.
  network.report(AdvertEvent::RewardedStarted, "");
  network.report(AdvertEvent::RewardedShowFailed, "broken");
  EXPECT_EQ(Time::Scale(), 1);
  EXPECT_EQ(Platform::Audio().ListenerVolume(), 1);

  for (const int daysLater : {0, 7}) {
    // On the first round both clicks count and give 2. Seven days later two more are reported, and
    // the total has to stay at 2.
    Skip(daysLater * 24 * 3600);
    network.report(AdvertEvent::RewardedClicked, "");
    network.report(AdvertEvent::InterstitialClicked, "");
    EXPECT_EQ(Context::DataHelper().GetLong("SessionUtils.ADS_CLICKED_IN_FIRST_7_DAYS"), 2) << daysLater;
  }
}

}  // namespace
}  // namespace Korvane::Gushmore
