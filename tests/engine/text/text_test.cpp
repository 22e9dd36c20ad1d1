/*
 * Checks text from its source to the screen: translated terms, markup, wrapping and shrinking,
 * spacing of digits and letter pairs, what the inspector lists, and how often glyph pages change.
 * Tests of terms use either the shared table, where the fixture adds a term, or a table of their
 * own. Layout tests measure widths and compare them with each other, so they don't depend on the
 * font's exact figures.
 */
#include "engine/text/text.h"
#include "engine/base/errors.h"
#include "engine/inspect/inspector.h"
#include "engine/scene/clone.h"
#include "engine/text/text_layout.h"
#include "engine/text/text_table.h"
#include "support/touch_test.h"

namespace Korvane::Gushmore {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class TextTest : public TouchTest {
 protected:
  static Element Entry(const std::string& attributes) { return Element::Parse("<text " + attributes + "/>", "a.xml"); }

  void SetUp() override {
    // The shared table may still hold the term from an earlier test, and adding a term a second
    // time throws.
    if (Localization::Has("test_level")) return;
    // The languages format the number differently, 07 against 7, so a test can tell that the
    // pattern came from the chosen language. The raw string holds a backslash and an n, which
    // become a line break in the finished text.
    TextTable::Shared().Add(Entry(R"(term="test_level" en="Level {0:00}\n{WHO}" ru="Уровень {0}\n{WHO}")"));
  }
};

TEST_F(TextTest, TheShippedTextsHaveNoFaults) {
  TextTable::Load();
  EXPECT_THAT(Log::TakeErrors(), testing::IsEmpty());
}

TEST_F(TextTest, FaultyTermsAreReported) {
  TextTable table;
  table.Add(Entry(R"(term="a" en="" ru="")"));
  EXPECT_THAT([&] { table.Add(Entry(R"(term="a" en="" ru="")")); },
              testing::ThrowsMessage<ContentError>(HasSubstr("already defined at a.xml:1")));
  EXPECT_THROW(table.Add(Entry(R"(term="b" en="B")")), ContentError);
  // An unknown term in content is an error that throws. Asked for at run time, it is logged and
  // the term itself is returned, so something can still be shown.
  EXPECT_THROW(Term::FromAttribute({"term", "no_such_term", {}}), ContentError);
  EXPECT_EQ(Localization::Translate("no_such_term"), "no_such_term");
  EXPECT_THAT(Log::TakeErrors(), ElementsAre(HasSubstr("no_such_term")));
}

TEST_F(TextTest, ABoundLabelAndItsCopyFollowTheLanguage) {
  LoadCanvas(R"(<object name="label"><Text term="test_level"/></object>)");
  const auto label = Named<Text>("label");
  label->SetParameter("WHO", 2.5F);
  label->SetArgs(7);
  EXPECT_EQ(label->GetText(), "Level 07\n2.5");

  const auto copy = Clone(label, Named("canvas")).CopyOf(label);
  // Fixed text unties the label from its term, so the change of language below reaches the copy
  // alone. The copy was made earlier and keeps both the argument 7 and the named parameter.
  label->SetText("fixed");
  Localization::SetLanguage("ru");
  Localization::SetDefaultLanguage("en");
  EXPECT_EQ(copy->PlainText(), "Уровень 7\n2.5");
  EXPECT_EQ(label->GetText(), "fixed");
}

TEST_F(TextTest, MarkupIsTakenOutAndAnythingElseIsLeft) {
  // The symbols are Я, b, c, the sprite and the first bracket of "[x]". A sprite takes a symbol
  // but adds nothing to the plain text. Closing the inner colour brings back the outer one, so c
  // matches Я. Unknown tags, a lone "<" and the unfinished last byte stay as they are.
  const Markup markup = Markup::Parse("[color=gold]Я<color=#FF0000>b</color>c[/color][sprite=icons/oil][x] <3\xD0");
  EXPECT_EQ(markup.plain, "Яbc[x] <3\xD0");
  EXPECT_EQ(markup.symbols[0].letter, U'Я');
  EXPECT_EQ(markup.symbols[1].color, (Color{1, 0, 0, 1}));
  EXPECT_EQ(markup.symbols[2].color, markup.symbols[0].color);
  EXPECT_EQ(markup.symbols[3].sprite, Sprite::Named("icons/oil"));
  EXPECT_FALSE(markup.symbols[4].color);
}

TEST_F(TextTest, WrapsThenShrinksThenOverflows) {
  struct Case {
    Vec2 box;
    std::size_t lines;
    bool shrinks;
    bool overflows;
  };
  TextLayout layout("Upgrade the pump");
  const float full = layout.Measure(30, 0).x;
  // Zero in a box means no limit. At 0.8 of the full width two lines fit into a height of 80, but
  // 36 has room for one, which needs size 24. At 0.6 one line would need size 18, below the limit
  // of 21, so the text wraps and overflows. A width of 20 puts each word on its own line.
  const Case cases[] = {{{}, 1, false, false},
                        {{full, 30}, 1, false, false},
                        {{full * 0.8F, 80}, 2, false, false},
                        {{full * 0.8F, 36}, 1, true, false},
                        {{full * 0.6F, 36}, 2, true, true},
                        {{20, 0}, 3, true, true}};
  for (const auto& [box, lines, shrinks, overflows] : cases) {
    SCOPED_TRACE(testing::PrintToString(box));
    layout.Fit({box, 30, 21, true});
    EXPECT_EQ(layout.Lines().size(), lines);
    EXPECT_EQ(layout.FontSize() < 30, shrinks);
    EXPECT_EQ(layout.Overflows(), overflows);
  }
}

TEST_F(TextTest, NoWordIsLeftAloneOnTheLastLine) {
  TextLayout layout("oil oil oil oil oil oil");
  // The box is one unit too narrow for the whole line. Filling the first line would leave a single
  // word on the second; nearly equal widths mean three words on each.
  layout.Fit({{layout.Measure(30, 0).x - 1, 0}, 30, 21, true});
  ASSERT_EQ(layout.Lines().size(), 2U);
  EXPECT_NEAR(layout.Width(layout.Lines()[0]), layout.Width(layout.Lines()[1]), 10);
}

TEST_F(TextTest, LongWholeNumbersStandInThousands) {
  const auto width = [](const char* text) { return TextLayout(text).Measure(100, 0).x; };
  // Differences cancel out whatever margin a measured text has at its ends. The gap is what a
  // fifth digit adds beyond its own width. Seven digits have two gaps, four have none, and digits
  // after the decimal point aren't grouped.
  const float digit = width("00") - width("0");
  const float gap = width("00000") - width("0000") - digit;
  EXPECT_GT(gap, 10);
  EXPECT_NEAR(width("0000"), width("0") + 3 * digit, 0.1);
  EXPECT_NEAR(width("0000000"), width("0") + 6 * digit + 2 * gap, 0.1);
  EXPECT_NEAR(width("0.00000"), width("0.0") + 4 * digit, 0.1);
}

TEST_F(TextTest, PairsAreKerned) {
  const auto width = [](const char* text) { return TextLayout(text).Measure(100, 0).x; };
  EXPECT_LT(width("AV"), width("A") + width("V") - 1);
}

TEST_F(TextTest, TheInspectorListsOnlyWhatShows) {
  // The second text is faded out by its parent and the third lies off the screen, so one remains,
  // listed without its markup.
  LoadCanvas(R"(<object size="40 30"><Text text="[color=red]Overflowing[/color]"/></object>
    <object alpha="0"><Text text="Faded"/></object><object at="0 900"><Text text="Away"/></object>)");
  const auto texts = Inspector::Texts();
  ASSERT_EQ(texts.size(), 1U);
  EXPECT_EQ(texts[0].text, "Overflowing");
  EXPECT_TRUE(texts[0].overflows);
}

TEST_F(TextTest, AScalingLabelSeldomRasterises) {
  LoadCanvas(R"(<object name="label"><Text text="+48" size="40" outline="4"/></object>)");
  // Collects the different states of the glyph page. The scale grows from 1 to 1.295 over sixty
  // frames, and drawing the glyphs anew for each size would give far more than three states.
  std::set<std::pair<std::uint64_t, std::uint32_t>> pageStates;
  for (int frame = 0; frame < 60; ++frame) {
    Named("label")->SetScale(1 + static_cast<float>(frame) / 200);
    Frames(1);
    DrawList list;
    Engine::Draw(list);
    const Texture& page = *list.Batches().at(0).style.texture;
    pageStates.emplace(page.id, page.revision);
  }
  EXPECT_LE(pageStates.size(), 3U);
}

}  // namespace

}  // namespace Korvane::Gushmore
