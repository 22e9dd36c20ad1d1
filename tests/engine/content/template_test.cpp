/*
 * Builds small XML scenes and templates and checks the objects that come out: parameters,
 * overrides and slots, name lookup, fault reports, live copies and asynchronous loading. The
 * fixture provides one card template before each of its tests, and FieldProbe exposes what the
 * loader stored in its declared fields. The last test stands apart from the fixture and turns each
 * problem found in the content into a failure of its own.
 */
#include "engine/content/template.h"

#include "engine/base/errors.h"
#include "engine/content/content_check.h"
#include "engine/render/line.h"
#include "engine/scene/clone.h"
#include "support/engine_test.h"

namespace Korvane::Gushmore {
namespace {

// Has one field for each kind of value that the loader converts here: a number, an object
// reference, a component reference and text.
class FieldProbe final : public Component {
 public:
  void Declare(Fields& fields) override { fields("count", count)("target", target)("line", line)("note", note); }

  int count = 0;
  Ref<Object> target;
  Ref<Line> line;
  std::string note;
};
GUSHMORE_COMPONENT(FieldProbe);

class AsyncLoader final : public Component {
 public:
  std::vector<std::string> steps;

 private:
  void Awake() override {
    // The load is requested before "woken" is noted, so a callback run inside LoadAsync would show
    // up as "loaded" in first place.
    Template("card").LoadAsync({this, [this] { steps.push_back("loaded"); }});
    steps.push_back("woken");
  }
  void Start() override { steps.push_back("started"); }
};
GUSHMORE_COMPONENT(AsyncLoader);

class Templates : public EngineTest {
 protected:
  void SetUp() override {
    // The slot stands before the template's own label, so a label passed in by a use becomes an
    // earlier sibling of the same name. The first test relies on this clash.
    Content::Provide("templates/card.xml", R"(<template tone="green" icon="">
      <object name="card" size="2 1">
        <FieldProbe count="1" target="#label" note="is ${tone}ish"/>
        <object name="icon" if="$icon"/>
        <object name="body"><slot/><object name="label"><Line points="0 0, 1 1"/></object></object>
      </object></template>)");
  }
};

TEST_F(Templates, AUseTakesParametersOverridesAndChildren) {
  // The first use points at the second, which is written later, so references can't be resolved
  // while their element is being read. The set element moves the template's own label to (0, 3),
  // which with the use at (1, 0) gives (1, 3).
  LoadScene(R"(<use template="card" name="first" tone="blue" at="1 0">
                 <FieldProbe count="2"/>
                 <set object="label" at="0 3"/>
                 <object name="label"><FieldProbe target="#second" line="#second/label"/></object>
               </use>
               <use template="card" name="second" icon="yes"/>)");
  const auto first = Named<FieldProbe>("first");
  EXPECT_EQ(first->count, 2);
  EXPECT_EQ(first->note, "is blueish");
  EXPECT_THAT(first->target->Position(), IsAt(1, 3)) << "the template's own label, not the one put into its slot";
  // This path meets the label put into the slot, as it comes first in the body.
  EXPECT_EQ(Named<FieldProbe>("first/body/label")->line, Named<Line>("second/label"));
  EXPECT_FALSE(Named("first/icon"));
  EXPECT_TRUE(Named("second/icon"));
}

TEST_F(Templates, ANameFindsTheNearestObjectBelowFirstThenBelowEachParent) {
  // From c, no x lies below, so the search goes on from the scene, where the x at depth one beats
  // a's at depth two. From e, both y objects lie at depth two and c's comes first in the document.
  LoadScene(R"(<object name="a">
                 <FieldProbe target="#x"/>
                 <object name="b"><object name="x" at="1 0"/></object>
                 <object name="x" at="2 0"/>
               </object>
               <object name="c"><FieldProbe target="#x"/><object name="y" at="3 0"/></object>
               <object name="d"><object name="y" at="4 0"/></object>
               <object name="x" at="5 0"/>
               <object name="e"><FieldProbe target="#y"/></object>)");
  EXPECT_THAT(Named<FieldProbe>("a")->target->Position(), IsAt(2, 0)) << "the shallower, though written later";
  EXPECT_THAT(Named<FieldProbe>("c")->target->Position(), IsAt(5, 0)) << "below the scene, nearer than a's";
  EXPECT_THAT(Named<FieldProbe>("e")->target->Position(), IsAt(3, 0)) << "of two equally deep, the first";
}

TEST_F(Templates, AFaultIsReportedWithFileAndLineAndLeavesNothingBehind) {
  const std::pair<const char*, const char*> cases[] = {
      {"<thing/>", "unknown element <thing>"},
      {"<Nonsense/>", "unknown component <Nonsense>"},
      {"<object colour='red'/>", "no field 'colour'"},
      {"<object at='1 x'/>", "at=\"1 x\""},
      {"<FieldProbe count='1.5'/>", "whole number"},
      {"<FieldProbe target='#ghost'/>", "no object '#ghost'"},
      {"<FieldProbe line='#.'/>", "lacks the component"},
      {"<FieldProbe note='$what'/>", "unknown parameter 'what'"},
      {"<Particles sprite='no/such'/>", "unknown sprite"},
      {"<use template='ghost'/>", "unknown template"},
      {"<use template='broken'/>", "uses itself"},
      {"<use template='card'><set object='ghost'/></use>", "no object 'ghost'"},
      {"<object <", ""},
  };
  for (const auto& [xml, message] : cases) {
    const auto build = [xml = xml] {
      Content::Provide("templates/broken.xml", Concat("<template><object>\n", xml, "\n</object></template>"));
      Template("broken").Instantiate();
    };
    EXPECT_THAT(build, testing::ThrowsMessage<ContentError>(testing::AllOf(
                           testing::StartsWith("templates/broken.xml:2: "), testing::HasSubstr(message))))
        << xml;
  }
  // No scene is loaded in this test, so an object left over from a half-built template would make
  // the count exceed zero.
  EXPECT_EQ(Scenes::CountObjects(), 0);
}

TEST_F(Templates, ACloneHasTheLiveLooksInPlaceAndNoGameComponents) {
  // The card is 2 by 1 at scale 2, so it covers 4 by 2 around (1, 2) and its upper corner is (3,
  // 3). The copy must keep that corner although its new parent sits at (5, 5) with scale 0.01.
  LoadScene(R"(<use template="card" at="1 2" scale="2"/><object name="layer" at="5 5" scale="0.01"/>)");
  const auto line = Named<Line>("label");
  // Changed after loading, so the copy can show this point only if it is taken from the live line
  // and not built again from the template.
  line->SetPoint(1, {7, 7});
  const Clone clone(Named("card"), Named("layer"));
  EXPECT_FALSE(clone.Root()->Get<FieldProbe>());
  EXPECT_THAT(clone.CopyOf(line)->Points().back(), IsAt(7, 7));
  EXPECT_THAT(clone.Root()->WorldRect().max, IsAt(3, 3));
}

TEST_F(Templates, AnAsynchronousLoadReportsAfterTheSceneWakesAndStartsEvenAtTimeScaleZero) {
  Time::SetScale(0);
  LoadScene("<object name='loader'><AsyncLoader/></object>");
  const auto loader = Named<AsyncLoader>("loader");
  EXPECT_THAT(loader->steps, testing::ElementsAre("woken", "started"));
  Frames(1);
  EXPECT_THAT(loader->steps, testing::ElementsAre("woken", "started", "loaded"));
}

TEST(Content, EveryFileBuilds) {
  for (const std::string& problem : CheckAllContent()) ADD_FAILURE() << problem;
}

}  // namespace
}  // namespace Korvane::Gushmore
