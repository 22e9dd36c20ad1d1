#include <algorithm>
#include <cmath>
#include <regex>

#include "engine/inspect/inspector.h"
#include "engine/render/draw_order.h"
#include "engine/render/sprite_opacity.h"
#include "engine/scene/screen.h"
#include "engine/text/text.h"
#include "engine/widgets/image.h"
#include "support/gallery_screen.h"

namespace Korvane::Gushmore {
namespace {

/// A text of a gallery's screen, as the player sees it.
struct Seen {
  std::string path;
  std::string text;
  /// Its colour times the alphas of its object and those above it.
  Color color;
  /// The size to which it shrinks for words that do not fit, in canvas units: pixels on a screen 720 wide.
  float smallest = 0;
  float outline = 0;
};

// The darker of the two creams, under rows.
constexpr Color kCreamRow{0xfb / 255.0F, 0xe7 / 255.0F, 0xbd / 255.0F};
// What large words need against their ground to be read at arm's length.
constexpr double kLargeTextContrast = 3;
constexpr float kSmallestText = 22;
// Of the conversion to pixels.
constexpr float kRounding = 0.01F;
// Letters in a line longer than any label.
constexpr std::size_t kSqueezed = 200;

double Luminance(const Color& color) {
  const auto linear = [](float channel) {
    return channel <= 0.04045F ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * linear(color.r) + 0.7152 * linear(color.g) + 0.0722 * linear(color.b);
}

/// Of words in this colour, faded by its alpha, on the cream of a row.
double ContrastOnCream(const Color& color) {
  const Color shown = color * color.a + kCreamRow * (1 - color.a);
  const double words = Luminance(shown);
  const double ground = Luminance(kCreamRow);
  return (std::max(words, ground) + 0.05) / (std::min(words, ground) + 0.05);
}

class GalleryTextsTest : public GameTest {
 protected:
  void Open(const std::string& name, const std::string& language = "en") {
    options.launch.language = language;
    OpenGalleryScreen(*this, name, options);
  }

  /// Every visible text whose path ends in names that match `pattern`.
  static std::vector<Seen> Texts(const std::string& pattern) {
    const std::regex ending("(^|/)" + pattern + "$");
    std::vector<std::string> paths;
    for (const VisibleText& text : Inspector::Texts()) {
      if (std::regex_search(text.path, ending)) paths.push_back(text.path);
    }
    std::vector<Seen> seen;
    for (const Placement& placement : CollectInDrawOrder()) {
      Text* const text = placement.object->Get<Text>().Get();
      if (text == nullptr || std::ranges::count(paths, placement.object->Path()) == 0) continue;
      // Rows share their paths; a hidden one is not shown.
      const float alpha = text->Alpha() * placement.context.alpha;
      if (alpha <= 0) continue;
      seen.push_back({placement.object->Path(), text->PlainText(), text->GetColor().WithAlpha(alpha), Smallest(*text),
                      text->Outline()});
    }
    return seen;
  }

 private:
  /// Squeezes a line that fits no label into it, and gives the label back its words.
  static float Smallest(Text& text) {
    const std::string words = text.GetText();
    text.SetText(std::string(kSqueezed, 'W'));
    const Rect bounds = text.Bounds();
    const float smallest = std::abs(Screen::ToPixel(bounds.max).y - Screen::ToPixel(bounds.min).y);
    text.SetText(words);
    return smallest;
  }
};

struct Shown {
  const char* entry;
  const char* language;
  /// Patterns for the ends of the paths of its texts.
  std::vector<std::string> texts;
};

void PrintTo(const Shown& screen, std::ostream* out) { *out << screen.entry << " in " << screen.language; }

/// The texts that a screen shows at the ends of its patterns' paths; each pattern must find some.
class ScreenTextsTest : public GalleryTextsTest, public testing::WithParamInterface<Shown> {
 protected:
  std::vector<Seen> ShownTexts() {
    Open(GetParam().entry, GetParam().language);
    std::vector<Seen> all;
    for (const std::string& pattern : GetParam().texts) {
      const std::vector<Seen> seen = Texts(pattern);
      EXPECT_FALSE(seen.empty()) << pattern;
      all.insert(all.end(), seen.begin(), seen.end());
    }
    return all;
  }
};

class InkOnCreamTest : public ScreenTextsTest {};

TEST_P(InkOnCreamTest, WordsOnCreamAreDarkAndSolid) {
  for (const Seen& text : ShownTexts()) {
    EXPECT_GE(ContrastOnCream(text.color), kLargeTextContrast) << text.path << ": " << text.text;
    EXPECT_EQ(text.outline, 0) << text.path << ": " << text.text;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Screens, InkOnCreamTest,
    testing::Values(
        Shown{"chests_inventory", "en", {"inventory/.+/title"}}, Shown{"chests_slots", "ru", {"slots/rows/\\w+/title"}},
        Shown{"tasks_list", "en", {"done"}}, Shown{"holiday_pass_first", "en", {"free", "vip/label"}},
        Shown{"bank_deal_tripled", "en", {"oil/amounts/amount", "income/amounts/amount", "bonus"}},
        Shown{"shop_item_diamonds", "en", {"itemName", "free"}},
        Shown{"shop_item_silver_set", "ru", {"itemName", "row\\d/amount"}},
        Shown{"upgrades_bought", "en", {"row/title", "row/description"}},
        Shown{"casino_exchange", "ru", {"count/label", "price/label"}},
        Shown{"casino_bet", "en", {"count/label", "possiblePrize/label"}},
        // The amounts of the dialogs, beside their currencies.
        Shown{"bank_money_for_video", "en", {"value/label"}}, Shown{"map_purchase", "ru", {"value/label"}},
        Shown{"casino_tickets", "en", {"value/label"}}, Shown{"ruby_place_yield", "ru", {"value/label"}},
        Shown{"casino_roulette_win", "en", {"value/label"}},
        Shown{"collect_oil_tripled", "en", {"gain/result", "gain/bonus"}},
        Shown{"dunes_skip", "ru", {"time/label", "amount/label"}}, Shown{"dunes_offline", "en", {"amount/label"}},
        Shown{"island_rent_dialog", "ru", {"rent/label"}}, Shown{"kit_keypad", "en", {"result/label"}},
        Shown{"shop_item_diamonds", "ru", {"bigDesc/count/label"}},
        Shown{"workshop_compensation", "en", {"price/label"}},
        Shown{"platform_store_sandbox", "en", {"product", "price"}}, Shown{"boot_old_player_offer", "ru", {"gift"}},
        Shown{"statistics_late", "en", {"(mining|autoMining)/amount", "[A-Z]+/percent", "[A-Z]+_clock/time"}},
        Shown{"shop_page_chests", "ru", {"goods/amounts/\\w+/label"}},
        Shown{"shop_page_pumps", "en", {"pumpSilver/goods/amounts/\\w+/label"}},
        Shown{"shop_page_diamonds", "en", {"freePack/goods/label"}},
        Shown{"shop_bought_chests", "ru", {"pack/mainAmount"}},
        Shown{"shop_bought_diamonds", "en", {"pack/mainAmount"}}));

TEST_F(GalleryTextsTest, TheBoughtKitStillSaysWhatItGivesAtFullStrength) {
  Open("shop_page_kits");
  const std::vector<Seen> seen = Texts("kitsPage/\\w+Kit/label");
  ASSERT_FALSE(seen.empty());
  for (const Seen& text : seen) EXPECT_EQ(text.color.a, 1) << text.path << ": " << text.text;
}

TEST_F(GalleryTextsTest, TheNoticeThatProgressIsNotSavedNamesTheFullDisk) {
  Open("saved_game_not_saved");
  EXPECT_TRUE(Shows("Your progress is not being saved: the disk is full."));
}

/// The HUD's counters over a screen with a dialog.
class CountersOverDialogsTest : public GalleryTextsTest, public testing::WithParamInterface<const char*> {};

TEST_P(CountersOverDialogsTest, EachCapsuleAndItsNumberStayWholeAboveTheShade) {
  Open(GetParam());
  const std::vector<Placement> placements = CollectInDrawOrder();
  const auto named = [&](const std::string& name, const std::string& parent) {
    return std::ranges::find_if(placements, [&](const Placement& placement) {
      return placement.object->Name() == name && placement.object->Parent()->Name() == parent;
    });
  };
  const auto shade = std::ranges::find_if(placements.rbegin(), placements.rend(), [](const Placement& placement) {
    return placement.object->Name() == "hideArea" || placement.object->Name() == "deepShade";
  });
  ASSERT_NE(shade, placements.rend());
  const auto uppermostShade = shade.base() - 1;
  for (const char* counter : {"oilCounter", "moneyCounter", "diamondCounter", "rubyCounter"}) {
    const auto capsule =
        std::ranges::find(placements, counter, [](const Placement& placement) { return placement.object->Name(); });
    const auto number = named("label", counter);
    ASSERT_NE(capsule, placements.end()) << counter;
    ASSERT_NE(number, placements.end()) << counter;
    EXPECT_GT(capsule, uppermostShade) << counter;
    EXPECT_GT(number, uppermostShade) << counter;
    // A capsule that lets the shade through sinks into a second shade while its number stays bright.
    const Image& image = *capsule->object->Get<Image>();
    EXPECT_EQ(image.GetColor().a * capsule->context.alpha * SpriteOpacity::At(image.GetSprite(), {0.5F, 0.5F}), 1)
        << counter;
  }
}

INSTANTIATE_TEST_SUITE_P(Screens, CountersOverDialogsTest,
                         testing::Values("bank_money_for_video", "casino_bet", "shop_item_vip", "platform_achievements",
                                         "platform_store_sandbox"));

class SmallestTextTest : public ScreenTextsTest {};

TEST_P(SmallestTextTest, EvenAtItsSmallestACaptionIsTwentyTwoUnitsHigh) {
  for (const Seen& text : ShownTexts()) {
    EXPECT_GE(text.smallest, kSmallestText - kRounding) << text.path << ": " << text.text;
  }
}

INSTANTIATE_TEST_SUITE_P(Screens, SmallestTextTest,
                         testing::Values(Shown{"upgrades_pump", "ru", {"buy/caption", "level/label"}},
                                         Shown{"big_city_city_0", "ru", {"city_level", "income", "per_day"}},
                                         Shown{"settings_with_links",
                                               "en",
                                               {"contactUsButton/label", "vkButton/label", "instaButton/label",
                                                "youtubeButton/label", "facebookButton/label"}},
                                         Shown{"tutorial_professor", "ru", {"skipHint/label"}},
                                         Shown{"casino_slots", "en", {"payout/label"}},
                                         Shown{"tasks_list", "ru", {"takeLabel"}}));

}  // namespace
}  // namespace Korvane::Gushmore
