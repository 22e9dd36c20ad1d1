/*
 * Drives buttons, toggles, sliders and scroll views by simulated touch, and checks both what is
 * shown and what the callbacks report. A test loads a small canvas from markup, looks its objects
 * up by name, then sends Down, Move and Up or a whole Tap. Touch points use canvas units measured
 * from the middle of the canvas. Clicks land in one counter on the fixture, so CountClicks has to
 * run after loading and before the touch.
 */
#include "engine/scene/clone.h"
#include "engine/widgets/button.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/toggle.h"
#include "support/touch_test.h"

namespace Korvane::Gushmore {
namespace {

using testing::ElementsAre;

class ControlsTest : public TouchTest {
 protected:
  void CountClicks(const Ref<Button>& button) {
    button->OnClick.Add(Action::Unowned([this] { ++_clicks; }));
  }

  /// A view 400 high over ten buttons of 100.
  void LoadList() {
    std::string rows;
    for (int row = 0; row < 10; ++row) rows += Format(R"(<object name="row{}" size="400 100"><Button/></object>)", row);
    // The content starts with no height and gets 1000 from its column layout, which leaves 600 to
    // scroll in a view of 400.
    LoadCanvas(R"(<object name="list" size="400 400"><ScrollView content="#rows"/>
      <object name="rows" anchor="top" pivot="top" size="400 0"><ColumnLayout fitHeight="true"/>)" +
               rows + "</object></object>");
    for (const auto& button : Scenes::FindAll<Button>()) CountClicks(button);
  }

  static float Scrolled() { return Named("rows")->AnchoredPosition().y; }

  int _clicks = 0;
};

TEST_F(ControlsTest, AButtonSinksAndStillClicksAtItsVeryEdge) {
  LoadCanvas(R"(<object name="button" size="100 100" scale="2"><Button/></object>)");
  CountClicks(Named<Button>("button"));
  // At scale 2 the button reaches 100 from the middle, so 99 is just inside before it shrinks
  // under the finger.
  Down({99, 0});
  EXPECT_LT(Named("button")->Scale().x, 2);
  Up();
  EXPECT_THAT(Named("button")->Scale(), IsAt(2, 2));
  EXPECT_EQ(_clicks, 1);

  Down({});
  Move({300, 0});
  Up();
  EXPECT_EQ(_clicks, 1);
}

TEST_F(ControlsTest, ACopyOfADisabledButtonIsGreyUntilItIsEnabled) {
  LoadCanvas(R"(<object name="button" size="100 100"><Image sprite="kit/button_green"/><Button/></object>)");
  Named<Button>("button")->SetInteractable(false);
  const auto copy = Clone(Named("button"), Named("canvas")).Root()->Get<Button>();
  // The original would cover the same spot and could supply the first batch, so it is hidden.
  Named("button")->SetActive(false);
  CountClicks(copy);
  // The first pass leaves the copy as it was cloned, so its disabled state can only come from the
  // original.
  for (const bool interactable : {false, true}) {
    if (interactable) copy->SetInteractable(true);
    Tap({});
    DrawList list;
    Engine::Draw(list);
    EXPECT_NE(list.Batches().at(0).style.grey, interactable);
    EXPECT_EQ(_clicks, interactable ? 1 : 0);
  }
}

TEST_F(ControlsTest, AGroupKeepsOneToggleOn) {
  LoadCanvas(R"(<object><ToggleGroup/>
    <object name="a" size="100 100"><Toggle isOn="true" onObject="#mark"/><object name="mark"/></object>
    <object name="b" at="200 0" size="100 100"><Toggle/></object></object>)");
  std::vector<bool> changes;
  Named<Toggle>("a")->OnValueChanged.Add(Callback<bool>::Unowned([&](bool on) { changes.push_back(on); }));
  Tap({200, 0});
  // Tapping the toggle that is already on must not switch it off, or the group would have none.
  Tap({200, 0});
  EXPECT_TRUE(Named<Toggle>("b")->IsOn());
  EXPECT_FALSE(Named("mark")->IsActive());
  EXPECT_THAT(changes, ElementsAre(false));
}

TEST_F(ControlsTest, ASliderFollowsTheFingerInWholeSteps) {
  LoadCanvas(R"(<object name="slider" size="400 60"><Slider min="-4" max="4" wholeNumbers="true" handle="#knob"/>
    <object name="knob"/></object>)");
  std::vector<float> values;
  Named<Slider>("slider")->OnValueChanged.Add(Callback<float>::Unowned([&](float value) { values.push_back(value); }));
  // Eight steps over 400 units make 50 each: -110 is 90 from the left end, which gives -2.2 and
  // rounds to -2. Moving to -105 gives -2.1, the same step, so nothing is reported.
  Down({-110, 0});
  Move({-105, 0});
  EXPECT_THAT(Named("knob")->LocalPosition(), IsAt(-100, 0));
  Move({350, 200});
  EXPECT_THAT(values, ElementsAre(-2, 4));
}

TEST_F(ControlsTest, ADragOnARowScrollsInsteadOfClickingAndCoastsOn) {
  LoadList();
  Down({0, -150});
  // A shift of 5 is too small to count as a drag, so the release is still a click.
  Move({0, -145});
  Up();
  EXPECT_EQ(_clicks, 1);
  EXPECT_EQ(Scrolled(), 0);

  Down({0, -150});
  for (int step = 1; step <= 10; ++step) Move({0, -150 + 10.0F * step});
  Up();
  const float released = Scrolled();
  RunFor(3);
  EXPECT_GT(released, 80);
  EXPECT_GT(Scrolled(), released + 100);
  EXPECT_EQ(_clicks, 1);
}

TEST_F(ControlsTest, AListStretchesAtItsEndAndSpringsBack) {
  LoadList();
  Down({0, 150});
  Move({0, -150});
  EXPECT_THAT(Scrolled(), testing::AllOf(testing::Lt(-20), testing::Gt(-200)));
  Up();
  RunFor(1.5);
  EXPECT_EQ(Scrolled(), 0);
}

TEST_F(ControlsTest, AListScrollsByWheelAndByCodeAndHidesWhatIsOutside) {
  LoadList();
  // The view ends at -200 and row 4 lies from -200 to -300, so this tap falls on a row that is
  // clipped away.
  Tap({0, -250});
  EXPECT_EQ(_clicks, 0);

  const auto list = Named<ScrollView>("list");
  Vec2 reported{1, 1};
  list->OnValueChanged.Add(Callback<Vec2>::Unowned([&](Vec2 position) { reported = position; }));
  Input::Wheel(Pixel({}), -100);
  Frames(1);
  EXPECT_EQ(Scrolled(), 600);
  EXPECT_EQ(reported.y, 0);

  // The middle of row 4 is 450 below the top of the content, so centring it needs a scroll of 250.
  list->ScrollTo(Named("row4"));
  EXPECT_THAT(Named("row4")->Position(), IsAt(0, 0));

  // Two rows make 200, less than the view, so no scroll range remains.
  for (int row = 2; row < 10; ++row) Named(Concat("row", row))->Destroy();
  Frames(2);
  EXPECT_EQ(Scrolled(), 0);
}

}  // namespace

}  // namespace Korvane::Gushmore
