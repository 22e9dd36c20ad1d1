/*
 * Draws the mine shaft as rows of letters and checks how tools, bombs and treasures change it.
 * Enter writes a picture into the saved rows and goes down, so the game loads it like a save of
 * its own; Use drags a tool's card onto a cell; Shaft and Top read the rows back. kLetters serves
 * both directions, as a letter's place in it is the number of its ground. The waits between steps
 * matter, because scrolling, blasts and falling treasures take time.
 */
#include "locations/mine/mine_shaft.h"

#include <string>
#include <utility>
#include <vector>

#include "casino/chests/chest_utils.h"
#include "casino/wallet/casino_utils.h"
#include "core/messaging/messenger.h"
#include "engine/base/preferences.h"
#include "engine/scene/screen.h"
#include "extraction/containers/container_utils.h"
#include "locations/mine/mine_game_controller.h"
#include "locations/mine/mine_test.h"
#include "locations/mine/mine_tresure.h"
#include "support/logged.h"

namespace Korvane::Gushmore {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::MatchesRegex;

/// A letter for each `GroundType`, in its order.
const std::string kLetters = "0.?#SsBotrbvgm";

/// Draws the shaft as rows of letters from the top.
class MineShaftTest : public MineTest {
 protected:
  using Picture = std::vector<std::string>;

  /// Rows that are not given are plain earth.
  void Enter(Picture picture) {
    // Also cuts off a picture of more than 8 rows.
    picture.resize(8, "#######");
    Play("mid", "mine");
    std::vector<MineRowState> rows;
    for (const std::string& line : picture) {
      // The size is read before the row is added, so the numbers run from 7 for the top row down
      // to 0.
      rows.push_back({7 - static_cast<int>(rows.size()), {}});
      // Pictures may use only letters found in kLetters, since the place that find returns is cast
      // as it is.
      for (const char letter : line) rows.back().grounds.push_back(static_cast<GroundType>(kLetters.find(letter)));
    }
    MineShaftUtils::SaveRows(rows);
    GoDown();
  }

  static Picture Shaft() {
    Picture picture;
    for (const auto& row : The<MineShaft>().Rows()) {
      picture.emplace_back();
      for (const GroundType ground : row->State().grounds) picture.back() += kLetters.at(static_cast<int>(ground));
    }
    return picture;
  }

  static Picture Top(int rows) {
    Picture picture = Shaft();
    picture.resize(rows);
    return picture;
  }

  static Vec2 Cell(int row, int column) {
    // This is where the slot stands now; a position taken before a scroll does not follow its row.
    return Screen::ToPixel(The<MineShaft>().Rows().at(row)->Slots().at(column)->GetObject()->Position());
  }

  static int LitCells() {
    int lit = 0;
    for (const auto& slot : Scenes::FindAll<MineSlot>()) lit += slot->GetObject()->Find("light")->IsActive() ? 1 : 0;
    return lit;
  }

  Vec2 Card(const std::string& tool) const { return Controls(tool + "Card/tool").at(0).at; }

  void Use(const std::string& tool, int row, int column) {
    Drag(Card(tool), Cell(row, column), 0.05);
    Frames(2);
  }
};

TEST_F(MineShaftTest, AFreshShaftScrollsWhenDugAndIsTheSameAfterARestart) {
  Play("mid", "mine");
  GoDown();
  const std::string open = ".......";
  const std::string dark = "???????";
  EXPECT_THAT(Shaft(), ElementsAre(open, open, open, open, "#######", dark, dark, dark));
  EXPECT_THAT(AnalyticsEvents(), Contains("mineGame_start"));

  Use("pick", 4, 2);
  // Digging uncovers the cell below: column 2 of the dark row is now neither dark nor a hole.
  EXPECT_THAT(Shaft()[5], MatchesRegex(R"(\?\?[^?.]\?\?\?\?)"));
  const Vec2 bottom = Cell(7, 0);
  Wait(2);
  const Picture scrolled = Shaft();
  EXPECT_EQ(scrolled[3], "##.####");
  EXPECT_EQ(scrolled[7], dark);
  // The rows have moved up by one, yet the new bottom row stands where the old one stood, 95.5
  // pixels below its neighbour.
  EXPECT_NEAR(Cell(7, 0).y, bottom.y, 0.1);
  EXPECT_NEAR(Cell(6, 0).y, bottom.y - 95.5, 0.1);
  EXPECT_EQ(Preferences::GetInt("row_number_7"), 6);
  // A cell is saved as the number of its ground, here 1 for a hole, which is the place of the dot
  // in kLetters counted from 0.
  EXPECT_EQ(Preferences::GetInt("slot_3_2"), 1);

  Restart(0, "mine");
  GoDown();
  EXPECT_EQ(Shaft(), scrolled);
}

TEST_F(MineShaftTest, TheRowsAreSavedWithTheirMarkAndAMarkAloneGivesAFreshShaft) {
  Play("mid", "mine");
  // With this mark but no rows beside it, a fresh shaft has to be made and saved, where earth is
  // stored as 3.
  Preferences::SetInt("slots_loaded", 1);
  Tap("dig");
  EXPECT_EQ(Shaft()[4], "#######");
  EXPECT_EQ(Preferences::GetInt("rows_saved"), 1);
  EXPECT_EQ(Preferences::GetInt("slot_3_6"), 3);
}

TEST_F(MineShaftTest, ASpoiledCellIsDugAsEarth) {
  Enter({"#######"});
  // The mine is left before the cells are spoiled, so the next visit has to read them from the
  // save.
  LoadScene("home");
  Preferences::SetInt("slot_7_1", 0);
  Preferences::SetInt("slot_7_2", 99);
  const std::string warnings = WarningsDuring([this] {
    LoadScene("mine");
    GoDown();
  });
  EXPECT_EQ(Shaft()[0], "#######");
  for (const char* spoiled : {R"("slot_7_1" is 0,)", R"("slot_7_2" is 99,)"}) {
    EXPECT_THAT(warnings, HasSubstr(Concat(spoiled, " not a whole number from 1 to 13; 3 is used instead")));
  }
  // One line for each of the two spoiled cells, and no other warning.
  EXPECT_EQ(std::ranges::count(warnings, '\n'), 2) << warnings;
}

TEST_F(MineShaftTest, APickCracksStoneThenBreaksItAndIsNotWasted) {
  Enter({"#.S#??#"});
  // A hole, a dark cell and a point above the shaft cost no pick, so 10 remain. The stone takes
  // two, from S to s and from s to a hole.
  Use("pick", 0, 1);
  Use("pick", 0, 5);
  Drag(Card("pick"), Cell(0, 0) - Vec2{0, 100}, 0.05);
  EXPECT_EQ(Stock(PICK), 10);
  Use("pick", 0, 2);
  EXPECT_EQ(Shaft()[0], "#.s#??#");
  Use("pick", 0, 2);
  EXPECT_EQ(Shaft()[0], "#..#??#");
  EXPECT_EQ(Stock(PICK), 8);
}

TEST_F(MineShaftTest, DynamiteWorksOnlyFromAHole) {
  Enter({"S#.###s", "#######", "#####.#"});
  // Over earth neither dynamite goes off, and both stocks stay at 10.
  Use("dynamite", 0, 1);
  Use("bigDynamite", 0, 1);
  EXPECT_EQ(Shaft()[0], "S#.###s");
  EXPECT_EQ(Stock(DYNAMITE) + Stock(DYNAMITE_BIG), 20);

  // The blast takes the whole row and the cell below the hole. The cracked stone s is gone, while
  // the whole stone S is left as s.
  Use("dynamite", 0, 2);
  EXPECT_THAT(Top(2), ElementsAre("s......", "##.####"));
  // Clears three by three cells around row 2, column 5, which are rows 1 to 3 and columns 4 to 6.
  Use("bigDynamite", 2, 5);
  EXPECT_THAT(Top(5), ElementsAre("s......", "##.#...", "####...", "####...", "#######"));
  EXPECT_EQ(Stock(DYNAMITE), 9);
  EXPECT_EQ(Stock(DYNAMITE_BIG), 9);
  EXPECT_EQ(TextOf("dynamiteCard/face/count"), "x9");
  EXPECT_EQ(TextOf("bigDynamiteCard/face/count"), "x9");
}

TEST_F(MineShaftTest, ADraggedToolLightsWhatItWouldHit) {
  Enter({"#######", "###.###"});
  // The pairs hold the lit cells over earth, then over a hole. The dynamite's 8 are a row of seven
  // and one cell more; the big dynamite's 9 are its square of three by three.
  const std::pair<const char*, std::pair<int, int>> overEarthAndHole[] = {
      {"pick", {1, 0}}, {"dynamite", {0, 8}}, {"bigDynamite", {0, 9}}};
  for (const auto& [tool, lit] : overEarthAndHole) {
    const Vec2 card = Card(tool);
    Down(card);
    Move(Cell(1, 2));
    EXPECT_EQ(LitCells(), lit.first) << tool;
    Move(Cell(1, 3));
    EXPECT_EQ(LitCells(), lit.second) << tool;
    // Let go over its own card, the tool is not used and the shaft stays as drawn for the next
    // turn.
    Move(card);
    Up();
    EXPECT_EQ(LitCells(), 0) << tool;
  }
}

TEST_F(MineShaftTest, AToolHeldWhileThePanelClosesGoesBackToItsCard) {
  Enter({"#######"});
  const Vec2 card = Card("pick");
  Down(card);
  Move(Cell(0, 2));
  // The panel closes with the finger still down, so the release comes when there is no open shaft
  // to drop the tool on.
  The<MineGameController>().HideFast();
  Frames();
  Up();
  GoDown();
  EXPECT_EQ(LitCells(), 0);
  EXPECT_NEAR(Card("pick").y, card.y, 1);
  EXPECT_EQ(Stock(PICK), 10);
}

TEST_F(MineShaftTest, BombsSetEachOtherOff) {
  Enter({"#B#####", "##B####"});
  Use("pick", 0, 1);
  EXPECT_EQ(Shaft()[0], "#.#####");
  // The first blast, around row 0, column 1, clears columns 0 to 2 of two rows and reaches the
  // second bomb. That one goes off later, around row 1, column 2, and clears columns 1 to 3 of
  // rows 0 to 2.
  Wait(0.6);
  EXPECT_THAT(Top(3), ElementsAre("...####", "...####", "#######"));
  Wait(0.5);
  EXPECT_THAT(Top(3), ElementsAre("....###", "....###", "#...###"));
  EXPECT_FALSE(Scenes::Find<MineTresure>());
}

TEST_F(MineShaftTest, ATreasureFallsAndPaysOnceHoweverOftenItIsTapped) {
  Enter({"###o###", "###.###"});
  const double oil = Balance(CounterType::OIL);
  Use("pick", 0, 3);
  // Gives the treasure time to fall into the hole below, where the taps are aimed.
  Wait(1);
  const float value = The<MineTresure>().PrizeValue();
  const auto volume = static_cast<float>(ContainerUtils::GetContainerVolume(ContainerType::HOME));
  EXPECT_GE(value, volume / 2);
  EXPECT_LE(value, volume);

  double paid = 0;
  Messenger::AddListener(MessengerKeys::PRODUCTS_CHANGED,
                         Messenger::BroadcastBundleHandler::Unowned([&](const Bundle& change) {
                           // Matching changes are added up, so a second payment would double the
                           // sum, while income of another size is left out.
                           if (change.Get<double>(MessengerKeys::CHANGE_VALUE) == value) paid += value;
                         }));
  Tap(Cell(1, 3));
  Tap(Cell(1, 3));
  // Collects once more after the two taps, and this too must not pay again.
  The<MineTresure>().AutoCollect();
  Wait(1.5);
  EXPECT_FALSE(Scenes::Find<MineTresure>());
  LoadScene("desert");
  EXPECT_EQ(paid, value);
  EXPECT_GT(Balance(CounterType::OIL), oil);
}

TEST_F(MineShaftTest, TreasuresOfARowThatScrollsAwayArePaidEvenAfterThePanelHasClosed) {
  Enter({"m.bvgtr"});
  const double chips = Balance(CounterType::LABORATORY_VALUES);
  const double rubies = Balance(CounterType::RUBIES);
  const double tokens = CasinoUtils::GetTokensAmount();
  const auto chests = [] {
    return std::vector{ChestUtils::GetChestsCount(ChestType::BRONZE), ChestUtils::GetChestsCount(ChestType::SILVER),
                       ChestUtils::GetChestsCount(ChestType::GOLD)};
  };
  const auto before = chests();
  // The dynamite frees the row's six treasures, and digging in row 4 makes the shaft scroll them
  // away. Closing the panel right after leaves them to be paid without it.
  Use("dynamite", 0, 1);
  Use("pick", 4, 0);
  The<MineGameController>().HideFast();
  Wait(2);
  EXPECT_EQ(Balance(CounterType::LABORATORY_VALUES), chips + 1);
  EXPECT_THAT(Balance(CounterType::RUBIES) - rubies, testing::AnyOf(1, 2));
  EXPECT_THAT(CasinoUtils::GetTokensAmount() - tokens, testing::AnyOf(1, 2));
  EXPECT_THAT(chests(), ElementsAre(before[0] + 1, before[1] + 1, before[2] + 1));
}

TEST_F(MineShaftTest, TheHandHelpsOnceAndClosingIsAnnounced) {
  Play("mid", "mine", [] { Context::DataHelper().SetLong("MineUtils.MEET_MINEGAME", 0); });
  int closed = 0;
  Messenger::AddListener(MessengerKeys::MINE_MINIGAME_CLOSED, Action::Unowned([&closed] { ++closed; }));
  GoDown();
  EXPECT_TRUE(Scenes::FindNamed("helpHand")->IsActive());
  EXPECT_FALSE(CanTap("mapButton"));
  // The first meeting is used up on entry, while the hand is still showing.
  EXPECT_FALSE(MineUtils::IsFirstMeet());
  Use("pick", 0, 0);
  EXPECT_FALSE(Scenes::FindNamed("helpHand")->IsActive());

  Tap("leave");
  // Leaving is announced at once, before the panel has had time to go.
  EXPECT_EQ(closed, 1);
  Wait(0.5);
  GoDown();
  Wait(1);
  Tap("surface");
  Wait(1.1);
  EXPECT_EQ(closed, 2);
  EXPECT_FALSE(Scenes::Find<MineGameController>());
}

// The roll is passed in, so no game is needed. The upper end belongs to its band, as 78 is still
// earth and 78.1 is stone, and a roll above 100 stays in the last band.
TEST(MineOddsTest, EachRollFallsInItsBand) {
  const std::pair<float, char> rolls[] = {{1, '#'},     {78, '#'},    {78.1F, 'S'}, {87.5F, 's'}, {89.5F, 'B'},
                                          {94, 'o'},    {95.5F, 'm'}, {97, 't'},    {98.2F, 'r'}, {99.2F, 'b'},
                                          {99.7F, 'v'}, {99.8F, 'g'}, {101, 'g'}};
  for (const auto& [roll, letter] : rolls) {
    EXPECT_EQ(kLetters.at(static_cast<int>(MineShaftUtils::GroundOfRoll(roll))), letter) << roll;
  }
}

}  // namespace
}  // namespace Korvane::Gushmore
