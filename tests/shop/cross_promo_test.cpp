/*
 * Serves a promotion feed and its pictures from a loopback server, and checks what the game lists,
 * stores, opens and logs. The fixture points the game's settings at that server, so a test
 * publishes a feed first, then starts the game, then runs frames until the answers have arrived. A
 * restart against a changed feed shows what outlasts a session. The save is shared ground: a
 * promoted game's version is stored there under the game's bare name, which is why several tests
 * are about names. Some checks hand text straight to the parser and need no server.
 */
#include <chrono>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "core/boot/context.h"
#include "core/save/abstract_data_helper.h"
#include "engine/base/strings.h"
#include "platform/files/files.h"
#include "platform/http/http_transfer.h"
#include "platform/pictures/bitmap.h"
#include "shop/cross_promo/ads_json_generator.h"
#include "shop/cross_promo/ads_json_request.h"
#include "shop/cross_promo/in_game_ads_items_data.h"
#include "support/game_test.h"
#include "support/logged.h"
#include "support/loopback_server.h"

namespace Korvane::Gushmore {
namespace {

class CrossPromoTest : public GameTest {
 protected:
  CrossPromoTest() {
    // The smallest picture that can be served: one pixel of four bytes. The settings need the
    // server's address, which is known here because members are built before the constructor's
    // body runs.
    Bitmap dot;
    dot.width = dot.height = 1;
    dot.pixels.resize(4);
    EXPECT_TRUE(dot.SavePng(folder.Path() / "dot.png"));
    server.Serve("/picture", {.body = ReadFile(folder.Path() / "dot.png").value()});
    UseSettings(R"({"promo_feed_url": ")" + server.Url("/ads/json") + R"("})");
  }

  // An entry that is sound in every field, with a link that ends in its name. A test then spoils
  // one field, so that a refusal can have only that cause.
  AdItem Entry(const std::string& name, int version = 1) const {
    return {name, "", true, version, server.Url("/picture"), "", "https://example.org/" + name};
  }

  void Publish(const std::vector<AdItem>& games) {
    // The generator writes a file named "json" into the folder, and its bytes become the feed.
    // Publishing again replaces what the server answers from then on, also for a game already
    // running.
    ASSERT_TRUE(AdsJSONGenerator::Generate({games}, folder.Path()));
    server.Serve("/ads/json", {.body = ReadFile(folder.Path() / "json").value()});
  }

  static const std::vector<InGameAdsItem>& Listed() { return Context::AdsJsonRequest().Items().AdsItems(); }

  // The network runs on real time, which the driver's frames outpace.
  void Until(const std::function<bool()>& condition) {
    // Gives up after 2000 tries of 5 ms, so after 10 s at the least. The condition is asked once
    // more at the end, so it must be one that stays true and may be called repeatedly.
    for (int tries = 0; tries < 2000 && !condition(); ++tries) {
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
      Frames();
    }
    ASSERT_TRUE(condition());
  }

  LoopbackServer server;
};

TEST_F(CrossPromoTest, AFeedShowsAndItsStoredPictureServesAfterARestart) {
  AdItem hidden = Entry("hidden");
  // An entry that is not to be shown still has its picture and version stored, as the checks
  // further down expect. Only its button is withheld.
  hidden.show = false;
  Publish({Entry("gushmore"), hidden, Entry("digmore", 3)});
  Play("mid", "desert");
  Until([] { return Listed().size() == 2; });
  Tap("promoButton");
  EXPECT_EQ(LaunchedPrograms().back().back(), "https://example.org/digmore");
  EXPECT_EQ(AnalyticsEvents().back(), "cross_promo_click");
  // The version is saved under the game's name alone. "gushmore" stands first in the feed, yet no
  // version is saved for it, and the button leads to "digmore".
  EXPECT_EQ(Context::DataHelper().GetLong("digmore"), 3);
  EXPECT_FALSE(Context::DataHelper().HasKey("gushmore"));

  const auto pictureOf = [this](const std::string& name) {
    return DataFolder() / "AdsImages" / ("AdsImage" + name + ".png");
  };
  EXPECT_TRUE(std::filesystem::exists(pictureOf("hidden")));
  EXPECT_TRUE(Context::DataHelper().HasKey("hidden"));
  // As a cloud copy from another computer brings it.
  Context::DataHelper().SetLong("left.the.feed", 2);

  // The feed now offers version 4, but its picture cannot be had. The saved version must stay 3,
  // because it tells which picture is stored, not which one the feed last named.
  server.Serve("/picture", {.status = 500});
  Publish({Entry("digmore", 4)});
  Restart(0, "desert");
  Until([this] { return CanTap("promoButton"); });
  EXPECT_EQ(Context::DataHelper().GetLong("digmore"), 3);
  EXPECT_TRUE(std::filesystem::exists(pictureOf("digmore")));
  // "hidden" is no longer in the feed, so its picture and its key both go. The key planted above
  // has no picture at all and must go as well.
  EXPECT_FALSE(std::filesystem::exists(pictureOf("hidden")));
  EXPECT_FALSE(Context::DataHelper().HasKey("hidden"));
  EXPECT_FALSE(Context::DataHelper().HasKey("left.the.feed"));
}

TEST_F(CrossPromoTest, AHostileFeedDoesNoHarm) {
  AdItem script = Entry("script");
  script.googlePlayURL = "file:///etc/passwd";
  AdItem rubbish = Entry("rubbish");
  // The address answers, but with the feed's JSON instead of a picture.
  rubbish.imageURL = server.Url("/ads/json");
  Bitmap wide;
  // A sound PNG of 513 by 1 pixels is small in bytes, so only its width can keep it out.
  wide.width = 513;
  wide.height = 1;
  wide.pixels.resize(std::size_t{4} * 513);
  ASSERT_TRUE(wide.SavePng(folder.Path() / "wide.png"));
  server.Serve("/wide", {.body = ReadFile(folder.Path() / "wide.png").value()});
  AdItem huge = Entry("huge");
  huge.imageURL = server.Url("/wide");
  // Bytes after its end leave a picture sound, but no picture of the size asked for needs so many.
  std::string padded = ReadFile(folder.Path() / "dot.png").value();
  padded.resize(InGameAdsItemsData::LargestPictureBytes() + 1, '\0');
  // Keeps the padded picture under the general limit for a transfer. Otherwise the transfer would
  // refuse it, and the limit for pictures would go untested.
  ASSERT_LT(padded.size(), HttpLimits{}.maxBytes);
  server.Serve("/padded", {.body = padded});
  AdItem swollen = Entry("swollen");
  swollen.imageURL = server.Url("/padded");
  AdItem honest = Entry("honest");
  // The one sound entry is not to be shown, so a button that can be tapped would have to belong to
  // one of the others.
  honest.show = false;
  Publish({Entry("/../../escape"), Entry("rate_app_"), Entry("OLD_PLAYER", 7), Entry(""), script, rubbish, huge,
           swollen, honest});
  Play("mid", "desert");
  Until([] { return !Listed().empty(); });
  LoadScene("desert");
  EXPECT_EQ(Listed().size(), 1U);
  EXPECT_FALSE(CanTap("promoButton"));
  // OLD_PLAYER is a key of the save. Had the entry been taken, its version 7 would have been
  // written over the player's own value.
  EXPECT_NE(Context::DataHelper().GetLong("OLD_PLAYER"), 7);
  // The feed, and one picture each for rubbish, huge, swollen and honest. The other entries are
  // dropped before their pictures are asked for.
  EXPECT_EQ(server.Requests().size(), 5U);
  EXPECT_FALSE(Context::DataHelper().HasKey("huge"));
  EXPECT_FALSE(Context::DataHelper().HasKey("swollen"));

  // 100,000 lists, one inside the other. A parser that calls itself for each level could run out
  // of stack, so the text has to be refused for its depth.
  const std::string deep = R"({"adItems": )" + std::string(100'000, '[') + std::string(100'000, ']') + "}";
  for (const std::string& text : {deep, std::string("<html>"), std::string(R"({"adItems": [{"show": "yes"}]})")})
    EXPECT_FALSE(AdItems::Parse(text).feed);
  // The round brackets make 1000 copies of one entry. Copies are not merged, so 64 of them are
  // left.
  const AdItems flood{std::vector<AdItem>(1000, honest)};
  EXPECT_EQ(AdItems::Parse(flood.ToJson()).feed.value().adItems.size(), 64U);
  // The most games that are kept are counted among those that can be used.
  AdItems unusableFirst{std::vector<AdItem>(64, Entry("NOT_PLAIN"))};
  // Sound, but in place 65. Cutting the list to 64 before sorting out the unusable would leave
  // nothing.
  unusableFirst.adItems.push_back(honest);
  EXPECT_THAT(AdItems::Parse(unusableFirst.ToJson()).feed.value().adItems, testing::ElementsAre(honest));
}

TEST_F(CrossPromoTest, APictureThatFailsIsLoggedOnOneLineWithoutItsSignature) {
  AdItem forged = Entry("forged");
  // These are a real carriage return and line feed. The expected text below is a raw string, so
  // there they are written out as backslashes and letters, and the address ends before its
  // question mark.
  forged.imageURL = server.Url("/gone.png\r\nFORGED LINE?signature=SECRET");
  Publish({forged});
  const std::string log = WarningsDuring([&] {
    Play("mid", "desert");
    Frames(10);
  });
  EXPECT_THAT(log,
              testing::AllOf(testing::HasSubstr(R"(The picture of promoted game "forged" from ")" +
                                                server.Url(R"(/gone.png\r\nFORGED LINE" is not stored: )")),
                             testing::Not(testing::HasSubstr("\nFORGED")), testing::Not(testing::HasSubstr("SECRET"))));
}

TEST_F(CrossPromoTest, AFeedOfTheMostGamesWithTheLongestNamesAndLongLinksIsTaken) {
  constexpr std::size_t kMostGames = 64;
  std::vector<AdItem> games;
  for (std::size_t index = 0; index < kMostGames; ++index) {
    std::string name = "game" + std::to_string(index) + ".";
    // Fills each name up to exactly 100 characters: "game7." gets 94 times "x". The number stays
    // in front, so the names still differ.
    name.resize(100, 'x');
    AdItem game = Entry(name);
    // As a picture on a content network is linked, with its signature.
    game.imageURL += "?expires=1924992000&signature=" + std::string(300, 'a');
    game.gameIosName = name;
    game.appStoreURL = "https://apps.example.org/app/" + name + "/id1234567890";
    game.googlePlayURL = "https://store.example.org/apps/details?id=com.korvane." + name;
    games.push_back(game);
  }
  Publish(games);
  // Makes sure that the feed is over 65536 bytes, which is more than 1024 for each of the 64
  // games.
  ASSERT_GT(ReadFile(folder.Path() / "json").value().size(), std::size_t{64} << 10);
  Play("mid", "desert");
  Until([] { return Listed().size() == kMostGames; });
}

TEST_F(CrossPromoTest, AFeedThatCannotBeUsedIsRefusedAndSaysWhy) {
  Publish({Entry("digmore")});
  const std::string feed = ReadFile(folder.Path() / "json").value();
  // JSON allows spaces after its end, so the padded feed stays valid and can be refused for its
  // length alone.
  const auto padded = [&feed](std::size_t size) {
    std::string text = feed;
    text.resize(size, ' ');
    return text;
  };
  // A value of the wrong type in one entry costs the whole feed, even if the other entries are
  // sound. The text in logged follows an opening that all cases share.
  const struct {
    std::string body;
    const char* logged;
    bool stalls = false;
  } cases[] = {
      {padded(HttpLimits{}.maxBytes + 1), "the answer holds more than 262144 bytes, and a real one is far below that"},
      {padded((256 << 10) + 1), "the answer holds more than 262144 bytes"},
      // Cut while it comes, rather than after the time a server may take.
      {padded((256 << 10) + 1), "the answer holds more than 262144 bytes", true},
      {R"({"adItems": [{"gameName": "digmore"}, {"show": "yes"}]})",
       R"(in the answer's game 2, "show" is a string, not true or false)"},
      {R"({"adItems": [{"dataVersion": "7"}]})", R"(in the answer's game 1, "dataVersion" is a string, not a number)"},
      {R"({"adItems": [["digmore"]]})", "the answer's game 1 is an array, not a JSON object"},
      {R"({"adItems": {"gameName": "digmore"}})", R"(the answer's "adItems" is an object, not a list)"},
      {"[]", "the answer is an array, not a JSON object"},
      {"{", "the answer is not valid JSON (at byte 2)"},
  };
  for (const auto& [body, logged, stalls] : cases) {
    server.Serve("/ads/json", {.body = body, .stalls = stalls});
    // The server's list of requests grows from case to case, so the count from before tells
    // whether this case's feed has been asked for. It is zero only in the first case, where the
    // game has yet to start.
    const std::size_t asked = server.Requests().size();
    const std::string log = WarningsDuring([&] {
      if (asked == 0) {
        Play("mid", "desert");
      } else {
        Restart(0, "desert");
      }
      Until([&] { return server.Requests().size() > asked; });
      // The request may be seen before its answer has been dealt with. These frames let the
      // refusal be logged while the warnings are still being gathered.
      Frames(5);
    });
    EXPECT_THAT(log, testing::HasSubstr(std::string("No promotion feed from promo_feed_url: ") + logged));
    EXPECT_TRUE(Listed().empty()) << logged;
  }
}

TEST_F(CrossPromoTest, ADataVersionOutOfRangeMakesItsEntryUnusable) {
  // The outermost versions that an int holds are kept, and -2147483649, one lower, is not. A
  // fraction is cut off, 7.9 to 7, and a missing version counts as 0. Unlike a wrong type, a
  // version out of range costs only its own entry.
  const std::string feed = R"({"adItems": [{"gameName": "a", "dataVersion": 1e300},
      {"gameName": "b", "dataVersion": 99999999999}, {"gameName": "c", "dataVersion": -2147483649},
      {"gameName": "d", "dataVersion": 2147483647}, {"gameName": "e", "dataVersion": -2147483648},
      {"gameName": "f", "dataVersion": 7.9}, {"gameName": "g"}]})";
  // Sound in all else, so that only a version can make an entry unusable.
  const std::string linked =
      ReplaceAll(feed, R"({"gameName")",
                 R"({"imageURL": "https://example.org/p", "googlePlayURL": "https://example.org/g", "gameName")");
  std::optional<AdItems> parsed;
  const std::string log = WarningsDuring([&] { parsed = AdItems::Parse(linked).feed; });
  ASSERT_TRUE(parsed);
  std::vector<std::pair<std::string, int>> kept;
  for (const AdItem& game : parsed->adItems) kept.emplace_back(game.gameName, game.dataVersion);
  EXPECT_THAT(kept, testing::ElementsAre(std::pair("d", 2147483647), std::pair("e", -2147483648), std::pair("f", 7),
                                         std::pair("g", 0)));
  for (const char* named : {"game 1 of the feed: its dataVersion 1e+300 is out of range",
                            "game 2 of the feed: its "
                            "dataVersion 99999999999",
                            "game 3 of the feed: its dataVersion -2147483649"}) {
    EXPECT_THAT(log, testing::HasSubstr(named));
  }
}

// Since a game's name becomes a key in the save, a feed could overwrite any key that passes as a
// name. A new key that looks like a plain name fails here.
TEST_F(CrossPromoTest, NoKeyOfTheSavedGamePassesAsAGamesName) {
  Play("late");
  for (const SaveRecord& row : Context::DataHelper().GetData())
    EXPECT_FALSE(Entry(row.prefName).IsSafe()) << row.prefName;
}

}  // namespace

}  // namespace Korvane::Gushmore
