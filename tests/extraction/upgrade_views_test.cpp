/*
 * Checks when the objects tied to location upgrades appear, fade and vanish in a scene. The first
 * group builds a small yard scene from XML strings, one LocationUpgradeView per object, and drives
 * it with purchases and messages. The second group loads the real scene of each listed location,
 * buys its upgrades one after another and looks at the views found there. Views react to messages
 * and not to the count itself, so a purchase has to be followed by SHOP_CLOSED, and by enough
 * waiting for the fade, before an object is solid.
 */
#include <algorithm>
#include <vector>

#include "core/messaging/messenger.h"
#include "engine/base/strings.h"
#include "engine/content/content.h"
#include "engine/inspect/inspector.h"
#include "engine/render/sprite_renderer.h"
#include "extraction/upgrade_views/location_upgrade_view.h"
#include "extraction/upgrades/location_upgrade_utils.h"
#include "locations/table/locations_container.h"
#include "support/game_test.h"

namespace Korvane::Gushmore {
namespace {

using enum LocationUpgradeType;

// Seconds to wait until a fade has surely ended. After 0.3 seconds an object is still half
// transparent, so exact checks for 1 need the longer wait.
constexpr double kWholeFade = 1.1;

// Stands for a player who buys in the list and then closes it. The count must be raised before the
// message, since the views read it when the message arrives.
void BuyAndCloseDialog(LocationUpgradeType upgrade) {
  LocationUpgradeUtils::AppendUpgrades(upgrade, 1);
  Messenger::Broadcast(MessengerKeys::SHOP_CLOSED);
}

// An inactive object counts as 0 whatever its alpha, so one number covers both ways of being out
// of sight.
float Opacity(const Object& object) { return object.IsActive() ? object.Alpha() : 0; }
float Opacity(const std::string& name) { return Opacity(*Scenes::FindNamed(name)); }

// Fields are pasted in as attributes of the view and must use single quotes. More goes inside the
// same object, after the view, for further components.
std::string View(const std::string& name, const std::string& fields, const std::string& more = "") {
  return "<object name='" + name + "'><LocationUpgradeView " + fields + "/>" + more + "</object>";
}

class UpgradeViewsTest : public GameTest {
 protected:
  void Visit(const std::string& objects) {
    // The scene has to be provided before LoadScene asks for it. The tested objects become
    // children of the yard, which carries the controller.
    Content::Provide("scenes/yard.xml",
                     "<scene><object name='yard'><LocationUpgradeViewsController/>" + objects + "</object></scene>");
    options.preset = "early";
    Start();
    LoadScene("yard");
  }
};

TEST_F(UpgradeViewsTest, APurchaseFadesInOnlyWhenTheDialogCloses) {
  Visit(View("tower", "requiredUpgrade='WAR_TOWER' preventObjects='#bush'") + "<object name='bush'/>");
  LocationUpgradeUtils::AppendUpgrades(WAR_TOWER, 1);
  // A full fade's time passes without the closing message, so nothing may have changed yet,
  // neither the tower nor the bush it displaces.
  Wait(kWholeFade);
  EXPECT_EQ(Opacity("tower"), 0);
  EXPECT_EQ(Opacity("bush"), 1);

  Messenger::Broadcast(MessengerKeys::SHOP_CLOSED);
  Wait(0.3);
  EXPECT_THAT(Opacity("tower"), testing::AllOf(testing::Gt(0), testing::Lt(1)));
  EXPECT_EQ(Opacity("bush"), 0);
}

TEST_F(UpgradeViewsTest, AStartingObjectStaysSolidUntilItIsReplaced) {
  // The hut names no required upgrade and therefore stands from the start. Its conflicting upgrade
  // is the one that removes it.
  Visit(View("tower", "requiredUpgrade='WAR_TOWER'") + View("hut", "conflictingUpgrades='WAR_TOWER'"));
  // An unrelated purchase also broadcasts SHOP_CLOSED. The hut must not start its fade over, which
  // would show as an opacity below 1 after two frames.
  BuyAndCloseDialog(WAR_STORAGE);
  Frames(2);
  EXPECT_EQ(Opacity("hut"), 1);

  BuyAndCloseDialog(WAR_TOWER);
  Wait(kWholeFade);
  EXPECT_FALSE(Scenes::FindNamed("hut")->IsActive());
  Messenger::Broadcast(MessengerKeys::SHOP_CLOSED);
  Frames(2);
  EXPECT_EQ(Opacity("hut"), 0);

  // On a fresh load the state comes from the saved counts: the tower is solid at once, without a
  // fade.
  LoadScene("yard");
  EXPECT_EQ(Opacity("hut"), 0);
  EXPECT_EQ(Opacity("tower"), 1);
}

TEST_F(UpgradeViewsTest, AHigherTierReplacesTheLowerAtOnceButSparesTheMachine) {
  // Here the villa's conflicting upgrade names the lower tier it replaces, so the hut goes
  // although it says nothing of ISLAND_HOME_TWO itself. The pump requires the same lower tier but
  // is spared by isMachine.
  Visit(View("hut", "requiredUpgrade='ISLAND_HOME_ONE'") +
        View("pump", "requiredUpgrade='ISLAND_HOME_ONE' isMachine='true'") +
        View("villa", "requiredUpgrade='ISLAND_HOME_TWO' conflictingUpgrades='ISLAND_HOME_ONE'"));
  BuyAndCloseDialog(ISLAND_HOME_ONE);
  Wait(kWholeFade);
  BuyAndCloseDialog(ISLAND_HOME_TWO);
  // There is no wait before this check, because the replaced object must be gone as soon as the
  // dialog closes.
  EXPECT_EQ(Opacity("hut"), 0);
  Wait(kWholeFade);
  EXPECT_EQ(Opacity("villa"), 1);
  EXPECT_EQ(Opacity("pump"), 1);
}

TEST_F(UpgradeViewsTest, AHomeObjectGivesWayToItsSuccessor) {
  // With isHomeLocation the conflicting upgrade is the successor: buying BARREL_STOCK hides the
  // can that carries the field.
  Visit(View("can", "requiredUpgrade='BARREL_PETROL' conflictingUpgrades='BARREL_STOCK' isHomeLocation='true'"));
  BuyAndCloseDialog(BARREL_PETROL);
  Wait(kWholeFade);
  EXPECT_EQ(Opacity("can"), 1);
  BuyAndCloseDialog(BARREL_STOCK);
  EXPECT_EQ(Opacity("can"), 0);
}

TEST_F(UpgradeViewsTest, AMachineUpgradeRefreshesOnlyItsOwnViews) {
  Visit(View("tied", "requiredUpgrade='WAR_TOWER' requiredMachineUpgrade='PUMP_HOLE'",
             "<UpgradeViewHelper upgrades='#bush'/>") +
        View("other", "requiredUpgrade='WAR_TOWER'") + "<object name='bush'/>");
  // Makes sure the bush is visible beforehand, so that the 0 at the end can only come from the
  // refresh.
  Scenes::FindNamed("bush")->SetActive(true);
  LocationUpgradeUtils::AppendUpgrades(WAR_TOWER, 1);
  // SHOP_CLOSED is not sent here. Only the view that names PUMP_HOLE answers this message, while
  // the other stays hidden although WAR_TOWER is bought.
  Messenger::Broadcast(MessengerKeys::MACHINE_UPGRADE_COUNT_CHANGED,
                       Bundle().Set(MessengerKeys::CHANGED_ITEM, MachineUpgradeType::PUMP_HOLE));
  Wait(kWholeFade);
  EXPECT_EQ(Opacity("tied"), 1);
  EXPECT_EQ(Opacity("other"), 0);
  EXPECT_EQ(Opacity("bush"), 0);
}

class PlaceTest : public GameTest, public testing::WithParamInterface<LocationType> {
 protected:
  /// The lower tiers that a later purchase on the island replaces.
  static constexpr LocationUpgradeType kOutgrown[] = {ISLAND_HOME_ONE,       ISLAND_HOME_TWO,     ISLAND_CAR_ONE,
                                                      ISLAND_CAR_TWO,        ISLAND_GOLF_CAR_ONE, ISLAND_HELICOPTER_ONE,
                                                      ISLAND_HELICOPTER_TWO, ISLAND_YACHT_ONE,    ISLAND_YACHT_TWO};

  // These upgrades take something away, so their view is in sight before the purchase and gone
  // after it, the reverse of the others.
  static bool IsRemoval(LocationUpgradeType upgrade) {
    return upgrade == WAR_CLEAN || upgrade == SIBERIA_REMOVE_HOUSE || upgrade == SIBERIA_REMOVE_FOREST;
  }

  /// The dunes have one robot, which takes the picture of its latest model on entry.
  static bool HasOwnObject(LocationUpgradeType upgrade) {
    return upgrade != SAND_DUNES_UPGRADE_1 && upgrade != SAND_DUNES_UPGRADE_3 && upgrade != SAND_DUNES_UPGRADE_5;
  }

  /// Of the objects that stand in the scene from the start until a purchase replaces them.
  static std::vector<float> StartingObjectOpacities() {
    std::vector<float> opacities;
    for (const auto& view : Scenes::FindAll<LocationUpgradeView>()) {
      if (view->RequiredUpgrade() == NONE) opacities.push_back(Opacity(*view->GetObject()));
    }
    return opacities;
  }

  // Demands an opacity of exactly 1, so an object in mid-fade does not count. One solid view is
  // enough when several share the upgrade.
  static bool IsInSight(LocationUpgradeType upgrade) {
    return std::ranges::any_of(Scenes::FindAll<LocationUpgradeView>(), [upgrade](const auto& view) {
      return view->RequiredUpgrade() == upgrade && Opacity(*view->GetObject()) == 1;
    });
  }
};

TEST_P(PlaceTest, EveryUpgradeAppearsOrClearsSomethingAway) {
  const Location& place = LocationsContainer::Get(GetParam());
  options.preset = "early";
  Start();
  // The preset may already own some upgrades. They are cleared before loading because views take
  // their state from the counts on entry.
  for (const LocationUpgradeType upgrade : place.upgrades) LocationUpgradeUtils::SetUpgrades(upgrade, 0);
  LoadScene(place.sceneName);
  EXPECT_THAT(StartingObjectOpacities(), testing::Each(1));

  for (const LocationUpgradeType upgrade : place.upgrades) {
    SCOPED_TRACE(EnumName(upgrade));
    if (!HasOwnObject(upgrade)) {
      BuyAndCloseDialog(upgrade);
      // The robot changes its picture only on entry, hence the reload. For SAND_DUNES_UPGRADE_1
      // the sprite is named upgrades/sand_dunes_upgrade_1.
      LoadScene(place.sceneName);
      EXPECT_EQ(Scenes::FindNamed("robot/model")->Get<SpriteRenderer>()->GetSprite().Name(),
                "upgrades/" + ToLower(EnumName(upgrade)));
      continue;
    }
    // Earlier purchases of the loop stay bought, so this also catches an object that appears with
    // a purchase other than its own.
    EXPECT_EQ(IsInSight(upgrade), IsRemoval(upgrade));
    BuyAndCloseDialog(upgrade);
    Wait(kWholeFade);
    EXPECT_EQ(IsInSight(upgrade), !IsRemoval(upgrade));
  }

  // With everything bought, each line of the island shows its best alone, and what was replaced or cleared stays away.
  LoadScene(place.sceneName);
  EXPECT_THAT(StartingObjectOpacities(), testing::Each(0));
  for (const LocationUpgradeType upgrade : place.upgrades) {
    if (!HasOwnObject(upgrade)) continue;
    SCOPED_TRACE(EnumName(upgrade));
    // WAR_TOWER is expected in sight, WAR_CLEAN is not because it removes, and ISLAND_HOME_ONE is
    // not because a higher tier has taken its place.
    EXPECT_EQ(IsInSight(upgrade), !IsRemoval(upgrade) && std::ranges::find(kOutgrown, upgrade) == std::end(kOutgrown));
  }
}

TEST_P(PlaceTest, NothingBoughtStandsUnderTheHud) {
  // Shadows and outlines may brush a button; a picture that reaches further under it is hidden from the player.
  constexpr float kTouch = 4;
  const Location& place = LocationsContainer::Get(GetParam());
  for (const Vec2 size : {Vec2{720, 1280}, Vec2{720, 1600}}) {
    SCOPED_TRACE(size.y);
    options.size = size;
    Play("late", place.sceneName);
    if (HasDialog("IslandRentDialog")) Tap("close");
    Wait(kWholeFade);
    std::vector<ReachableControl> hud = Inspector::Controls();
    std::erase_if(hud, [](const auto& control) { return control.path.find("/hud/") == std::string::npos; });
    // Without any control the loops below would compare nothing and the test would pass for no
    // reason.
    ASSERT_FALSE(hud.empty());
    for (const auto& view : Scenes::FindAll<LocationUpgradeView>()) {
      if (Opacity(*view->GetObject()) == 0) continue;
      for (const auto& picture : view->GetObject()->GetAllInChildren<SpriteRenderer>()) {
        if (!picture->IsEnabled() || picture->Alpha() == 0) continue;
        const Rect drawn = Inspector::PixelRect(*picture->GetObject());
        for (const ReachableControl& control : hud) {
          const Vec2 shared = drawn.Intersection(control.rect).Size();
          // Both sides of the overlap must exceed the limit: a strip of 100 by 3 passes, a patch
          // of 5 by 5 fails.
          EXPECT_FALSE(shared.x > kTouch && shared.y > kTouch)
              << picture->GetObject()->Path() << " under " << control.path;
        }
      }
    }
    // Ends the game so that the next round can start it with the other screen size, which is set
    // before Play.
    Quit();
  }
}

// Each location becomes a separate test named after its enum value. GoogleTest requires these
// names to be unique, so a location may be listed once only.
INSTANTIATE_TEST_SUITE_P(Places, PlaceTest,
                         testing::Values(LocationType::DESERT, LocationType::SEA, LocationType::WAR, LocationType::MOON,
                                         LocationType::ASTEROID, LocationType::MARS, LocationType::UNDERWATER,
                                         LocationType::SIBERIA, LocationType::JUNGLE, LocationType::CAVE,
                                         LocationType::ISLAND, LocationType::MINE, LocationType::HOME,
                                         LocationType::EVENT_SAND_DUNES),
                         [](const auto& test) { return std::string(EnumName(test.param)); });

}  // namespace
}  // namespace Korvane::Gushmore
