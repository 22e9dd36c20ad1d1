/*
 * Drives the map scene as a player would: scrolling to a place, tapping it, answering its dialog
 * and waiting for the scene it leads to. The fixture prepares money or a running wait, and Choose
 * takes care of the scrolling, so many tests read as plain purchases, waits and visits. Others
 * inspect the scene itself, such as what lies under the HUD or which picture a saved state calls
 * for. Those that change such state in a running game load the map again before looking.
 */
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "core/boot/context.h"
#include "core/reset/progress_reset_utils.h"
#include "core/wallet/counter_manager.h"
#include "engine/animation/animator.h"
#include "engine/inspect/inspector.h"
#include "engine/scene/screen.h"
#include "engine/widgets/image.h"
#include "engine/widgets/scroll_view.h"
#include "extraction/upgrades/location_upgrade_utils.h"
#include "locations/city/city_balance.h"
#include "locations/map/map_marker.h"
#include "locations/map/map_notification_utils.h"
#include "locations/map/transparent_bg_controller.h"
#include "locations/table/location_utils.h"
#include "progression/bonuses/bonuses_utils.h"
#include "support/adverts.h"
#include "support/game_test.h"

namespace Korvane::Gushmore {

namespace {

class MapTest : public GameTest {
 protected:
  static double Balance(CounterType type) { return Context::Wallet().GetCounterValue(type); }
  static Ref<Object> Named(const std::string& path) { return Scenes::FindNamed("world/" + path); }

  void PlayWith(double money) {
    Play("early", "map", [money] { Context::Wallet().SetCounterValue(CounterType::MONEY, money); });
  }

  /// The island has the longest wait of the places that need no tutorial.
  void PlayWithIslandOpeningIn(int minutes) {
    Play("early", "map");
    // The end is the start plus the full wait, so starting at now - wait + minutes leaves just
    // that many minutes. With 100, the end lies 100 minutes ahead however long the island's wait
    // is.
    const Ticks wait = LocationsContainer::Get(LocationType::ISLAND).UnlockDuration();
    LocationUtils::SetStartUnlockTime(LocationType::ISLAND, Clock::UtcTicks() - wait + minutes * kTicksPerMinute);
    Wait(0.2);
  }

  void Choose(const std::string& place) {
    // A marker out of view cannot be tapped, so the map scrolls first and gets a frame to settle.
    // The wait at the end gives a dialog time to open.
    The<ScrollView>().ScrollTo(Named("location_" + place));
    Frames();
    Tap("location_" + place);
    Wait(0.3);
  }

  auto Sent(const std::string& event) const { return std::ranges::count(AnalyticsEvents(), event); }

  /// What of the places lies under the HUD, or is cut by the bottom edge where that counts.
  std::vector<std::string> PlacesHidden(bool byTheBottomEdge) const {
    // The counters and the task banner take the top; outlines may brush a button.
    constexpr float kHudHeight = 200;
    constexpr float kTouch = 4;
    std::vector<ReachableControl> hud = Inspector::Controls();
    // Drops the controls outside the HUD, or a place's own marker would count as covering it.
    std::erase_if(hud, [](const auto& control) { return control.path.find("/hud/") == std::string::npos; });
    hud.push_back({.path = "the top", .rect = {{0, 0}, {options.size.x, kHudHeight}}});
    std::vector<std::string> hidden;
    for (const auto& [path, rect] : PlaceParts()) {
      for (const ReachableControl& control : hud) {
        const Vec2 shared = rect.Intersection(control.rect).Size();
        // Both sides of the overlap must exceed 4 pixels: 3 by 50 is a brush and passes, 5 by 5 is
        // reported.
        if (shared.x > kTouch && shared.y > kTouch) hidden.push_back(path + " under " + control.path);
      }
      // Cut means crossing the edge. On a screen 1280 high, a part from 1250 to 1300 counts, while
      // one from 1290 to 1340 is wholly out of view and does not.
      if (byTheBottomEdge && rect.min.y < options.size.y && rect.max.y > options.size.y) {
        hidden.push_back(path + " cut by the bottom edge");
      }
    }
    return hidden;
  }

  /// What the player reads or taps of each place that shows: its landmark, name, price or wait, and flag.
  static std::vector<std::pair<std::string, Rect>> PlaceParts() {
    std::vector<std::pair<std::string, Rect>> parts;
    const auto add = [&parts](const Ref<Object>& part) {
      // What is missing, inactive or drawn by a disabled image cannot be seen, so it is not a part
      // that could be covered.
      if (!part || !part->IsActive()) return;
      if (const Ref<Image> image = part->Get<Image>(); image && !image->IsEnabled()) return;
      parts.emplace_back(part->Path(), Inspector::PixelRect(*part));
    };
    for (const auto& marker : Scenes::FindAll<MapMarker>()) {
      // A disabled marker image means that the place does not show, so its plate, status and flag
      // are left out too.
      if (!marker->Get<Image>()->IsEnabled()) continue;
      const Object& place = *marker->GetObject()->Parent();
      add(marker->GetObject());
      add(marker->GetObject()->Find("plate"));
      for (const char* part : {"status", "status/icon", "flag"}) add(place.Find(part));
    }
    for (const VisibleText& text : Inspector::Texts()) {
      if (text.path.find("/world/") != std::string::npos) parts.emplace_back(text.path, text.rect);
    }
    return parts;
  }
};

TEST_F(MapTest, TheDesertIsBoughtEnteredAndVisitedAgain) {
  Play("early", "home", [] { Context::Wallet().SetCounterValue(CounterType::MONEY, 150); });
  Tap("mapButton");
  UntilScene("map");
  EXPECT_FALSE(Named("desert_building")->IsActive());
  Choose("desert");
  Tap("positive");
  UntilScene("desert");
  EXPECT_EQ(Balance(CounterType::MONEY), 0);
  EXPECT_EQ(LocationUpgradeUtils::GetUpgradesCount(LocationUpgradeType::DESERT_OILPUMP), 1);
  EXPECT_EQ(Sent("location_open"), 1);

  Tap("mapButton");
  UntilScene("map");
  EXPECT_TRUE(Named("desert_building")->IsActive());
  EXPECT_FALSE(Named("desert_place/status")->IsActive());
  // The taps after the first come while the map is already being left. They must neither lead to
  // the bank nor report a second visit.
  Tap("location_desert");
  Tap("location_desert");
  Tap("location_bank");
  UntilScene("desert");
  EXPECT_EQ(Sent("location_visit"), 1);

  Tap("mapButton");
  UntilScene("map");
  Choose("home");
  EXPECT_EQ(SceneName(), "home");
}

TEST_F(MapTest, TheTutorialsMarkersAreInReachOnEntryAndTheRestByDragging) {
  Play("early", "map");
  // There is no scrolling here, because these have to be in reach where the map opens.
  for (const char* place : {"desert", "mine", "casino", "laboratory", "home", "bank"}) {
    EXPECT_TRUE(CanTap(std::string("location_") + place)) << place;
  }
  // Three drags downwards uncover the top of the map. Six longer ones the other way, 4200 pixels
  // against 1800, carry it past where it started and on to the bottom.
  for (int i = 0; i < 3; ++i) Drag({360, 500}, {360, 1100}, 0.3);
  EXPECT_TRUE(CanTap("location_mars"));
  for (int i = 0; i < 6; ++i) Drag({360, 1100}, {360, 400}, 0.3);
  EXPECT_TRUE(CanTap("location_underwater"));
  EXPECT_FALSE(CanTap("location_island")) << "it is hidden until a reset";
  EXPECT_TRUE(Dialogs().empty());
}

TEST_F(MapTest, NoPlaceLiesUnderTheHudWhereTheMapOpensOrStops) {
  for (const Vec2 size : {Vec2{720, 1280}, Vec2{720, 1600}}) {
    for (const char* preset : {"early", "late"}) {
      SCOPED_TRACE(fmt::format("{} at {}", preset, size.y));
      options.size = size;
      Play(preset, "map");
      Wait(1);
      EXPECT_THAT(PlacesHidden(true), testing::IsEmpty()) << "where it opens";
      // 1 is the top of the map and 0 the bottom. At the top a place may be cut by the bottom
      // edge, since scrolling on brings the rest into view.
      The<ScrollView>().SetVerticalPosition(1);
      Frames(2);
      EXPECT_THAT(PlacesHidden(false), testing::IsEmpty()) << "at the top";
      The<ScrollView>().SetVerticalPosition(0);
      Frames(2);
      EXPECT_THAT(PlacesHidden(true), testing::IsEmpty()) << "at the bottom";
    }
  }
}

TEST_F(MapTest, PurchasesWaitForTheDesertMoneyAndTheMoonStation) {
  // One short of the desert's price of 150, so its marker is grey.
  PlayWith(149);
  const Ref<Image> desert = Named("location_desert")->Get<Image>();
  EXPECT_GT(desert->Greyscale(), 0);
  Choose("sea");
  EXPECT_TRUE(Shows("buy the desert first"));

  Context::Wallet().SetCounterValue(CounterType::MONEY, 1e10);
  // Read without a frame in between: the marker has to follow the counter at once.
  EXPECT_EQ(desert->Greyscale(), 0);
  Wait(3);
  Choose("asteroid");
  EXPECT_TRUE(Shows("station on the Moon"));
  EXPECT_TRUE(Dialogs().empty());
  EXPECT_FALSE(Named("asteroid_ship")->IsActive());

  LocationUpgradeUtils::AppendUpgrades(LocationUpgradeType::MOON_STATION, 1);
  Wait(3);
  Choose("asteroid");
  Tap("positive");
  UntilScene("asteroid");
  // The asteroid costs 3.8e9, and 1e10 less that is 6.2e9.
  EXPECT_EQ(Balance(CounterType::MONEY), 6.2e9);
}

TEST_F(MapTest, AShortfallCoveredWithDiamondsChargesOnce) {
  PlayWith(5990);
  Choose("sea");
  Tap("positive");
  UntilDialog("NoMoneyDialog");
  Wait(0.3);
  // Nothing is bought while the dialog is up. Its ok button then finishes the purchase by itself,
  // without a second tap on positive.
  EXPECT_FALSE(LocationUtils::IsOpened(LocationType::SEA));
  Tap("ok");
  UntilScene("sea");
  EXPECT_LT(Balance(CounterType::DIAMONDS), 20);
  EXPECT_GE(Balance(CounterType::MONEY), 0);
  EXPECT_EQ(LocationUpgradeUtils::GetUpgradesCount(LocationUpgradeType::SEA_PLATFORM), 1);
}

TEST_F(MapTest, TwoFingersDoNothing) {
  Play("early", "map");
  // This finger stays down, so the tap that follows is a second touch.
  Down({360, 1000}, 1);
  Tap("location_home");
  Wait(0.3);
  EXPECT_EQ(SceneName(), "map");
}

TEST_F(MapTest, AWaitEndsByItself) {
  Play("early", "map");
  // The mine opens after 30 minutes: 29 are not enough, one more is. Choose comes in between so
  // that the wait runs out with the mine chosen, when paying to skip it must no longer be
  // possible.
  Away(29 * 60);
  EXPECT_FALSE(LocationUtils::IsOpened(LocationType::MINE));
  Choose("mine");
  Away(60);
  Frames(2);
  EXPECT_TRUE(LocationUtils::IsOpened(LocationType::MINE));
  EXPECT_FALSE(Named("mine_place/status")->IsActive());
  EXPECT_TRUE(Named("forge_place/status")->IsActive());
  EXPECT_FALSE(CanTap("diamonds")) << "there is nothing left to pay for";
}

TEST_F(MapTest, OnlyAVideoThatPaysShortensTheWait) {
  PlayWithIslandOpeningIn(100);
  WaitForAdverts(*this);
  const Ticks end = LocationUtils::GetUnlockEndTime(LocationType::ISLAND);
  Choose("island");
  Tap("video");
  Wait(1);
  Tap("advert_close");
  Wait(2.5);
  // The closed advert changes nothing: a little under 100 minutes is still shown as 01:39.
  EXPECT_EQ(LocationUtils::GetUnlockEndTime(LocationType::ISLAND), end);
  EXPECT_THAT(TextOf("wait/label"), testing::StartsWith("01:39"));

  Tap("video");
  WatchVideo(*this);
  Wait(3);
  // A paid video takes 90 minutes off, so 100 become 10, shown as nine minutes and some seconds.
  EXPECT_EQ(LocationUtils::GetUnlockEndTime(LocationType::ISLAND), end - 90 * kTicksPerMinute);
  EXPECT_THAT(TextOf("wait/label"), testing::StartsWith("09:"));

  // With so little left the same button opens the island without a video being watched.
  Tap("video");
  UntilScene("island");
  EXPECT_TRUE(LocationUtils::IsOpened(LocationType::ISLAND));
}

TEST_F(MapTest, ASkipCostsADiamondAndOneMoreForEachWholeHour) {
  PlayWithIslandOpeningIn(240);
  EXPECT_TRUE(Named("location_island/plate")->IsActive()) << "a place that comes out of hiding gets its name";
  // A moment has passed, so the 240 minutes are now three whole hours and a part, which costs 1 +
  // 3 = 4 diamonds. With 3 the player is one short.
  Context::Wallet().SetCounterValue(CounterType::DIAMONDS, 3);
  Choose("island");
  Tap("ways/diamonds");
  UntilDialog("NoDiamondsDialog");
  Back();
  Wait(0.3);

  Context::Wallet().SetCounterValue(CounterType::DIAMONDS, 9);
  // The position is kept because the button may be gone by the second tap. Two quick taps charge
  // once: 9 - 4 = 5.
  const Vec2 button = Controls("ways/diamonds").at(0).at;
  Tap(button);
  Tap(button);
  UntilScene("island");
  EXPECT_EQ(Balance(CounterType::DIAMONDS), 5);
}

TEST_F(MapTest, OneVideoOpensTheLaboratoryForGood) {
  Play("early", "map");
  WaitForAdverts(*this);
  Choose("laboratory");
  Tap("video");
  UntilScene("laboratory");
  Tap("mapButton");
  UntilScene("map");
  EXPECT_FALSE(Named("laboratory_place/status")->IsActive());
  // With no wait or price left, a plain tap enters.
  Tap("location_laboratory");
  UntilScene("laboratory");
}

TEST_F(MapTest, ANoticeIsRememberedForItsPlaceAlone) {
  Play("early", "map");
  MapNotificationUtils::SetNotificationShown(LocationType::SEA, true);
  EXPECT_EQ(Context::DataHelper().GetLong("MapNotificationUtils.NOTIFICATION_SHOWN_SEA"), 1);
  EXPECT_TRUE(MapNotificationUtils::NotificationShown(LocationType::SEA));
  EXPECT_FALSE(MapNotificationUtils::NotificationShown(LocationType::WAR));
}

TEST_F(MapTest, AResetOpensTheIslandAndEndsSkipping) {
  Play("early", "map", [] { ProgressResetUtils::AppendRestarts(); });
  // After a restart, a tap on the city brings up no dialog with ways to shorten a wait.
  Choose("big_city");
  EXPECT_TRUE(Dialogs().empty());
  Choose("island");
  EXPECT_EQ(SceneName(), "island");
}

TEST_F(MapTest, AnEnterableSpecialPlaceKeepsTheSceneryOfItsState) {
  Play("early", "map", [] {
    LocationUtils::SetVisits(LocationType::MINE, 1);
    LocationUtils::SetStartUnlockTime(LocationType::MINE, 0);
    LocationUtils::SetVisits(LocationType::LABORATORY, 1);
  });
  // Look and access are checked apart: a place may be under its cover, without its plate, and
  // still let the player in.
  const auto expectLook = [this](const std::string& place, bool hidden) {
    EXPECT_EQ(Named(place + "_place/cover")->IsActive(), hidden) << place;
    EXPECT_EQ(Named("location_" + place + "/plate")->IsActive(), !hidden) << place;
    EXPECT_FALSE(Named(place + "_place/status")->IsActive()) << place;
    The<ScrollView>().ScrollTo(Named("location_" + place));
    Frames();
    EXPECT_TRUE(CanTap("location_" + place)) << place;
  };
  expectLook("mine", true);
  expectLook("laboratory", false);

  ProgressResetUtils::AppendRestarts();
  LoadScene("map");
  expectLook("island", true);
  Choose("island");
  EXPECT_EQ(SceneName(), "island");
}

TEST_F(MapTest, TheSkylineGrowsWithTheCity) {
  Play("early", "map");
  const std::vector<std::pair<int, std::string>> cases{
      {24, ""}, {25, "map/city_1"}, {74, "map/city_2"}, {75, "map/city_3"}, {500, "map/city_4"}};
  for (const auto& [level, picture] : cases) {
    CityBalance::SetSavedLevel(CityUpgradeType::City, level);
    LoadScene("map");
    const Ref<Object> skyline = Named("skyline");
    // An inactive skyline counts as no picture, and its sprite is not asked for. 24 and 25, like
    // 74 and 75, stand on either side of a change of picture.
    EXPECT_EQ(skyline->IsActive() ? skyline->Get<Image>()->GetSprite().Name() : "", picture) << level;
    EXPECT_EQ(Named("locator")->IsActive(), level >= 100) << level;
  }
}

TEST_F(MapTest, TheHomePumpWorksWhileItsBonusesLast) {
  Play("early", "map");
  BonusesUtils::SetTimeLeft(Bonuses::AUTO, 3);
  BonusesUtils::SetTimeLeft(Bonuses::SPEED_UP, 1);
  LoadScene("map");
  const Ref<Animator> pump = Named("home_pump")->Get<Animator>();
  // Both bonuses run from the load. At 0.5 seconds the speed is 3; at 1.5 SPEED_UP is over and it
  // is 1; at 3.5 AUTO is over too and the pump stands still.
  Wait(0.5);
  EXPECT_EQ(pump->Speed(), 3);
  Wait(1);
  EXPECT_EQ(pump->Speed(), 1);
  EXPECT_TRUE(pump->IsPlaying());
  Wait(2);
  EXPECT_FALSE(pump->IsPlaying());
}

TEST_F(MapTest, OneSpotlightShowsAtATime) {
  Play("early", "map");
  auto& dusk = The<TransparentBgController>();
  dusk.SetMask(LocationType::ISLAND);
  dusk.SetMask(LocationType::CASINO);
  // The casino's mask took the place of the island's, but this call for the sea leaves the
  // casino's up.
  dusk.SetMask(LocationType::SEA);
  EXPECT_FALSE(Named("island_mask")->IsActive());
  EXPECT_TRUE(Named("casino_mask")->IsActive());
  dusk.Hide();
  EXPECT_FALSE(Named("casino_mask")->IsActive());
}

}  // namespace

TEST_F(MapTest, TheAsteroidsCaptionsStandInLabelBoxesWellInsideTheScreen) {
  constexpr float kMargin = 24;
  for (const char* language : {"en", "ru"}) {
    // The language is a launch option, so it is set before Play, and the game quits before the
    // next one starts.
    options.launch.language = language;
    Play("late", "map");
    The<ScrollView>().SetVerticalPosition(1);
    Wait(1);
    for (const char* term : {"map_colony", "map_freighter"}) {
      const std::vector<VisibleText> texts = Inspector::Texts();
      // Searched by term, which does not change with the language as the wording does.
      const auto shown = std::ranges::find(texts, term, &VisibleText::term);
      ASSERT_NE(shown, texts.end()) << term;
      const Ref<Object> box = Scenes::FindNamed(shown->path)->Parent();
      const Ref<Image> plate = box->Get<Image>();
      ASSERT_TRUE(plate) << term;
      EXPECT_EQ(plate->GetSprite().Name(), "kit/bubble") << term;
      const Rect rect = Inspector::PixelRect(*box);
      EXPECT_GE(rect.min.x, kMargin) << term << " in " << language;
      EXPECT_LE(rect.max.x, Screen::PixelSize().x - kMargin) << term << " in " << language;
    }
    Quit();
  }
}

}  // namespace Korvane::Gushmore
