/*
 * Sends simulated fingers to canvas and world objects and checks which object hears of them, in
 * what order, and what an interruption does to a held finger. TouchSpy notes the events it
 * receives, and reading the notes empties them, so each check covers the time since the last one.
 * The inspector is held to the same rules as the fingers: it must list a control just where a tap
 * can reach it.
 */
#include "engine/input/pointer_handlers.h"
#include "engine/inspect/inspector.h"
#include "engine/physics/collider.h"
#include "engine/widgets/button.h"
#include "support/touch_test.h"

namespace Korvane::Gushmore {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Notes every pointer event that reaches it.
class TouchSpy final : public Component,
                       public IPointerDownHandler,
                       public IPointerUpHandler,
                       public IPointerClickHandler,
                       public IPointerEnterHandler,
                       public IPointerExitHandler,
                       public IDragHandler {
 public:
  void OnPointerDown(const PointerEvent& event) override { Note("down", event); }
  void OnPointerUp(const PointerEvent& event) override { Note("up", event); }
  void OnPointerClick(const PointerEvent& event) override { Note("click", event); }
  void OnPointerEnter(const PointerEvent& event) override { Note("enter", event); }
  void OnPointerExit(const PointerEvent& event) override { Note("exit", event); }
  void OnBeginDrag(const PointerEvent& event) override { Note("begin", event); }
  void OnDrag(const PointerEvent& event) override { Note("drag", event); }
  void OnEndDrag(const PointerEvent& event) override { Note("end", event); }

  std::vector<std::string> Take() { return std::exchange(_notes, {}); }

 private:
  // Joins the event's name and the finger's id, so "down3" is finger 3 going down.
  void Note(const char* what, const PointerEvent& event) { _notes.push_back(Concat(what, event.id)); }

  std::vector<std::string> _notes;
};

GUSHMORE_COMPONENT(TouchSpy);

class InputTest : public TouchTest {
 protected:
  static std::vector<std::string> Heard() { return Named<TouchSpy>("spy")->Take(); }

  static constexpr const char* kSpy = R"(<object name="spy" size="200 200"><TouchSpy/></object>)";
};

TEST_F(InputTest, WhatLiesOverAButtonDecidesWhetherTapsAndTheInspectorReachIt) {
  // Each cover is written after the button and so lies over it unless its order says otherwise;
  // the flag tells whether a tap at the centre gets through. Alpha and touchable act on
  // descendants as well. The masked image is 600 wide and spans the centre, but its mask shows
  // only x from 110 to 130, clear of the button's edge at 50. A collider alone lets canvas taps
  // pass and needs a Blocker to stop them.
  const std::pair<std::string, bool> cases[] = {
      {R"(<object size="300 300"><Image/></object>)", false},
      {R"(<object size="300 300"><Blocker/></object>)", false},
      {R"(<object size="300 300"><Button interactable="false"/></object>)", false},
      {R"(<object size="300 300"><Image blocks="false"/></object>)", true},
      {R"(<object size="300 300"><Text text="Over"/></object>)", true},
      {R"(<object scale="100"><BoxCollider size="3 3"/></object>)", true},
      {R"(<object scale="100"><BoxCollider size="3 3"/><Blocker/></object>)", false},
      {R"(<object size="300 300" order="-1"><Image/></object>)", true},
      {R"(<object size="300 300" order="1"><Image/></object>)", false},
      {R"(<object size="300 300" layer="Foreground"><Image/></object>)", true},
      {R"(<object size="300 300" scale="0"><Image/></object>)", true},
      {R"(<object alpha="0"><object size="300 300"><Image/></object></object>)", true},
      {R"(<object touchable="false"><object size="300 300"><Image/></object></object>)", true},
      {R"(<object at="120 0" size="20 20"><Mask/><object size="600 600"><Image/></object></object>)", true},
      {R"(<object size="300 300"><Image sprite="kit/ring" alphaHitThreshold="0.4"/></object>)", true},
      {R"(<object size="300 300"><Image sprite="kit/circle" alphaHitThreshold="0.4"/></object>)", false}};
  for (const auto& [cover, reached] : cases) {
    LoadCanvas(R"(<object name="button" size="100 100"><Button/></object>)" + cover);
    bool clicked = false;
    Named<Button>("button")->OnClick.Add(Action::Unowned([&] { clicked = true; }));
    Tap({});
    EXPECT_EQ(clicked, reached) << cover;
    EXPECT_EQ(Inspector::Controls().size(), reached ? 1U : 0U) << cover;
  }
}

TEST_F(InputTest, EventsBubbleUpToABlocker) {
  // Neither image handles taps itself. The event climbs from the left one to the spy, but from the
  // right one it meets the Blocker on the way and ends there.
  LoadCanvas(R"(<object name="spy"><TouchSpy/>
    <object at="-200 0" size="100 100"><Image/></object>
    <object><Blocker/><object at="200 0" size="100 100"><Image/></object></object></object>)");
  Tap({200, 0});
  EXPECT_THAT(Heard(), IsEmpty());
  Tap({-200, 0});
  EXPECT_THAT(Heard(), ElementsAre("enter0", "down0", "up0", "click0", "exit0"));
}

TEST_F(InputTest, AFingerKeepsItsObjectAndDragsOnceAFrame) {
  LoadCanvas(kSpy);
  Down({}, 3);
  // Two moves come before the drag is noted, yet one "drag3" is expected, and the two frames
  // without movement add none. The spy ends at 100, so at 300 the finger has left it, but the spy
  // still gets the drag and the release. No click follows.
  Input::PointerMove(3, Pixel({50, 0}));
  Move({300, 0}, 3);
  Frames(2);
  Up(3);
  EXPECT_THAT(Heard(), ElementsAre("enter3", "down3", "exit3", "begin3", "drag3", "up3", "end3"));
}

TEST_F(InputTest, AWorldObjectIsHitByItsColliderWhileThatIsEnabled) {
  // The negative scale mirrors the offset: 1 + (-2 * 0.5) = 0, which puts the circle at the centre
  // of the screen. The point (90, 90) is about 127 away and misses while (-90, 0) is 90 away and
  // hits, so the circle itself counts and not the square around it.
  LoadScene(R"(<object name="spy" at="1 0" scale="-2 2"><CircleCollider offset="0.5 0"/><TouchSpy/></object>)");
  Tap({90, 90});
  EXPECT_THAT(Heard(), IsEmpty());
  Tap({-90, 0});
  EXPECT_THAT(Heard(), testing::Contains("click0"));
  Named<Collider>("spy")->SetEnabled(false);
  Tap({});
  EXPECT_THAT(Heard(), IsEmpty());
}

TEST_F(InputTest, PauseFocusLossAndSceneChangeReleaseWithoutAClick) {
  // The unary plus turns each lambda into a plain function pointer; without it the three have
  // different types and can't share one list.
  for (const auto interrupt :
       {+[] { Engine::SetPaused(true); }, +[] { Engine::SetFocused(false); }, +[] { Scenes::Load("test"); }}) {
    LoadCanvas("");
    const auto spy = Object::Create("kept")->Add<TouchSpy>();
    spy->GetObject()->SetSize({2, 2});
    // One interruption is a scene change, which would otherwise destroy the spy before its notes
    // are read.
    Scenes::KeepAcrossScenes(spy);
    Down({});
    interrupt();
    Frames(1);
    EXPECT_FALSE(Input::IsPointerDown());
    // The real release comes after the interruption has already ended the touch, so it must add
    // neither a second "up" nor a click.
    Up();
    EXPECT_THAT(spy->Take(), ElementsAre("enter0", "down0", "up0", "exit0"));
    // A kept object outlives the next LoadCanvas, so it has to be removed by hand before the next
    // round.
    spy->GetObject()->Destroy();
  }
}

TEST_F(InputTest, FingersCountDuringTheirClickAndQuickTapsAreNotLost) {
  LoadCanvas(R"(<object name="button" size="100 100"><Button/></object>)");
  std::vector<int> counts;
  Named<Button>("button")->OnClick.Add(Action::Unowned([&] { counts.push_back(Input::TouchCount()); }));
  // Both taps go down and up before a frame runs, so they must be queued and played out over the
  // following frames.
  for (int tap = 0; tap < 2; ++tap) {
    Input::PointerDown(0, Pixel({}));
    Input::PointerUp(0);
  }
  Frames(3);
  EXPECT_EQ(Input::TouchCount(), 0);
  // Finger 1 rests outside the button, whose edge is at 50, and stays down, so the last click
  // counts two fingers.
  Down({300, 300}, 1);
  Tap({});
  EXPECT_THAT(counts, ElementsAre(1, 1, 2));
}

TEST_F(InputTest, AnObjectMayGoWhileItIsHeld) {
  LoadCanvas(kSpy);
  Down({});
  Move({20, 0});
  Named("spy")->Destroy();
  Move({40, 0});
  Move({60, 0});
  Up();
  EXPECT_THAT(Log::TakeErrors(), IsEmpty());
}

TEST_F(InputTest, EachBackKeyPressCountsOnceAndIsNotKeptForEver) {
  // A press waits at least two frames to be taken and is gone once taken. One that nobody takes
  // has lapsed a second later.
  Input::PressBackKey();
  Frames(2);
  EXPECT_TRUE(Input::TakeBackKey());
  Frames(1);
  EXPECT_FALSE(Input::TakeBackKey());
  Input::PressBackKey();
  RunFor(1);
  EXPECT_FALSE(Input::TakeBackKey());
}

TEST_F(InputTest, TheInspectorFindsTheUncoveredEdgeOfAControl) {
  // The image covers x from -120 to 80 and the spy spans -100 to 100, which leaves a strip 20
  // wide. The point reported by the inspector must lie there for the tap to be heard.
  LoadCanvas(std::string(kSpy) + R"(<object at="-20 0" size="200 300"><Image/></object>)");
  const auto controls = Inspector::Controls();
  ASSERT_EQ(controls.size(), 1U);
  EXPECT_THAT(controls[0].rect.min, IsAt(260, 540));
  Tap(Screen::ToWorld(controls[0].at) / Screen::kCanvasScale);
  EXPECT_THAT(Heard(), testing::Contains("click0"));
}

}  // namespace

}  // namespace Korvane::Gushmore
