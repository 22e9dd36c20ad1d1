/*
 * Records the order in which components wake, start, switch off and end, and compares it as one
 * line of text. HookProbe writes each hook into a shared trace, and TakeTrace returns and empties
 * it, so a test sees what happened since its last call. Further tests cover failing hooks, fixed
 * steps, and anchors under a resized or changed parent.
 */
#include "engine/base/statics.h"
#include "engine/base/strings.h"
#include "engine/content/template.h"
#include "support/engine_test.h"

namespace Korvane::Gushmore {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Lives in Statics and not in a probe, so that objects write to one list in order and it can still
// be read after Engine::Shutdown.
struct Trace {
  std::vector<std::string> lines;
};

std::string TakeTrace() { return Join(std::exchange(Statics::Get<Trace>().lines, {}), " "); }

class HookProbe final : public Component {
  void Declare(Fields& fields) override { fields("spawn", _spawn)("fails", _fails); }
  void Note(const char* hook) { Statics::Get<Trace>().lines.push_back(Self().Name() + "." + hook); }
  void Awake() override {
    // Noted before the spawn and the throw, so that the trace shows the owner ahead of what it
    // spawns and a failing hook still leaves its mark.
    Note("wake");
    if (_spawn) _spawn.Instantiate(this);
    if (_fails) throw std::runtime_error("broken");
  }
  void OnEnable() override { Note("on"); }
  void Start() override { Note("start"); }
  void OnDisable() override { Note("off"); }
  // Tells whether the children still exist when their parent ends.
  void OnDestroy() override { Note(Self().OwnedChildren().empty() ? "end" : "end+children"); }

  Template _spawn;
  bool _fails = false;
};
GUSHMORE_COMPONENT(HookProbe);

class StepCounter final : public Component {
 public:
  int steps = 0;

 private:
  void FixedUpdate() override { ++steps; }
};

using Lifecycle = EngineTest;

TEST_F(Lifecycle, ASceneWakesInDocumentOrderBeforeAnythingStarts) {
  Content::Provide("templates/probe.xml", R"(<template><object name="new"><HookProbe/></object></template>)");
  LoadScene(R"(<object name="a"><HookProbe spawn="probe"/></object>
               <object name="late" active="false"><HookProbe/></object>
               <object name="b"><HookProbe/></object>)");
  // The spawned object wakes and switches on inside a's Awake, hence before "a.on". Starts wait
  // until the whole scene is awake. The inactive object runs no hooks and is missing from FindAll,
  // which finds a, new and b.
  EXPECT_EQ(TakeTrace(), "a.wake new.wake new.on a.on b.wake b.on new.start a.start b.start");
  EXPECT_EQ(Scenes::FindAll<HookProbe>().size(), 3U);

  Named("late")->SetActive(true);
  EXPECT_EQ(TakeTrace(), "late.wake late.on");
  Frames(1);
  EXPECT_EQ(TakeTrace(), "late.start");
}

TEST_F(Lifecycle, DestructionDeactivatesAtOnceAndFreesAtTheEndOfTheFrame) {
  LoadScene(R"(<object name="a"><HookProbe/><object name="b"><HookProbe/></object></object>)");
  TakeTrace();
  const auto child = Named<HookProbe>("b");
  Named("a")->Destroy();
  EXPECT_EQ(TakeTrace(), "a.off b.off");
  // The reference still holds after Destroy, because the object is switched off at once but freed
  // when the frame ends.
  EXPECT_TRUE(child);
  Frames(1);
  EXPECT_EQ(TakeTrace(), "a.end+children b.end");
  EXPECT_FALSE(child);
}

TEST_F(Lifecycle, TheOldSceneGoesBeforeTheNewOneWakesAndKeptObjectsGoLast) {
  LoadScene(R"(<object name="kept"><HookProbe/></object><object name="old"><HookProbe/></object>)");
  Scenes::KeepAcrossScenes(Named("kept"));
  TakeTrace();
  Content::Provide("scenes/next.xml", R"(<scene><object name="new"><HookProbe/></object></scene>)");
  Scenes::Load("next");
  // Asking twice before a frame runs leads to one change of scene: "new" wakes once.
  Scenes::Load("next");
  EXPECT_EQ(TakeTrace(), "");
  Frames(2);
  EXPECT_EQ(TakeTrace(), "old.off old.end new.wake new.on new.start");
  Engine::Shutdown();
  EXPECT_EQ(TakeTrace(), "new.off new.end kept.off kept.end");
}

TEST_F(Lifecycle, AFailingHookIsLoggedWithItsPathAndTheGameGoesOn) {
  LoadScene(R"(<object name="a"><object name="b"><HookProbe fails="true"/></object></object>)");
  EXPECT_THAT(Log::TakeErrors(), ElementsAre("a/b (HookProbe): broken"));
  // The probe failed in Awake, yet it is still started.
  EXPECT_THAT(TakeTrace(), HasSubstr("b.start"));
}

TEST_F(Lifecycle, FixedStepsComeFiftyASecondOfPlayTime) {
  const auto counter = Object::Create("counter")->Add<StepCounter>();
  RunFor(2);
  Time::SetScale(0);
  RunFor(1);
  // Two seconds at fifty steps each make 100; the second at time scale zero adds none.
  EXPECT_EQ(counter->steps, 100);
}

TEST_F(Lifecycle, AnchorsFollowTheParentAndReparentingCanKeepTheWorldPlace) {
  LoadScene(R"(<object name="panel" at="1 0" scale="0.01" size="400 200">
                 <object name="inset" anchor="fill" size="-40 -40"><object name="dot" anchor="top-right"/></object>
               </object>)");
  // The inset is the panel less 40 each way, 360 by 160, so its corner is at (180, 80). Scaled by
  // 0.01 and moved by 1 that gives (2.8, 0.8). A panel 600 wide moves the corner to 280 and the
  // dot to 3.8.
  EXPECT_THAT(Named("dot")->Position(), IsAt(2.8, 0.8));
  Named("panel")->SetSize({600, 200});
  EXPECT_THAT(Named("dot")->Position(), IsAt(3.8, 0.8));
  Named("inset")->SetParent(nullptr, Keep::World);
  EXPECT_THAT(Named("dot")->Position(), IsAt(3.8, 0.8));
}

}  // namespace
}  // namespace Korvane::Gushmore
