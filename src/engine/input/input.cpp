/*
 * Queues what the host reports and plays it back once a frame in `Dispatch`, which turns the
 * events into calls on one `Pointer` for each finger. Game handlers therefore run inside
 * `Dispatch` or `ReleaseAll`, not inside the host's calls. All state lives in one `InputState`
 * held by `Statics`. A lifted pointer stays in the list, marked as ended, until the next
 * `Dispatch`, and the queries count on that.
 */
#include "engine/input/input.h"

#include <deque>
#include <list>

#include "engine/base/game_time.h"
#include "engine/base/statics.h"
#include "engine/input/pointer.h"
#include "engine/scene/screen.h"

namespace Korvane::Gushmore {
namespace {

// A quarter of a second of logic: a press made in frame 100 can still be taken in frame 115 and is
// dropped by the `Dispatch` of frame 116.
constexpr int kBackKeyFrames = 15;
constexpr int kShakeFrames = 4;
constexpr float kShakeStrength = 4;

struct HostEvent {
  enum class Kind { Down, Move, Up, Wheel };

  Kind kind;
  int id = 0;
  Vec2 position;
  float notches = 0;
};

struct InputState {
  std::deque<HostEvent> queue;
  std::list<Pointer> pointers;
  Vec2 lastPosition;
  /// The frames up to which each waiting press of the back key counts.
  std::deque<std::int64_t> backKeyDeadlines;
  std::int64_t backKeyTakenFrame = -1;
  Vec2 acceleration{0, -1};
  std::int64_t shakeEndFrame = 0;
};

InputState& State() { return Statics::Get<InputState>(); }

Pointer* FindHeld(int id) {
  for (Pointer& pointer : State().pointers) {
    if (pointer.GetTouch().id == id && !pointer.GetTouch().ended) return &pointer;
  }
  return nullptr;
}

bool WasLiftedThisFrame(int id) {
  return std::ranges::any_of(State().pointers, [id](const Pointer& pointer) {
    return pointer.GetTouch().id == id && pointer.GetTouch().ended;
  });
}

void Apply(const HostEvent& event) {
  Pointer* const held = FindHeld(event.id);
  switch (event.kind) {
    case HostEvent::Kind::Down:
      State().lastPosition = event.position;
      // The pointer joins the list before its handlers run, so they already find the new finger in
      // `Touches`.
      State().pointers.emplace_back(event.id, event.position).Press();
      break;
    case HostEvent::Kind::Move:
      State().lastPosition = event.position;
      // Moves without a held finger, such as a mouse with no button down or a finger let go by
      // `ReleaseAll`, change only the last position.
      if (held != nullptr) held->MoveTo(event.position);
      break;
    case HostEvent::Kind::Up:
      if (held != nullptr) held->Lift();
      break;
    case HostEvent::Kind::Wheel:
      Pointer::Wheel(event.position, event.notches);
      break;
  }
}

}  // namespace

std::vector<Touch> Input::Touches() {
  std::vector<Touch> touches;
  for (const Pointer& pointer : State().pointers) touches.push_back(pointer.GetTouch());
  return touches;
}

int Input::TouchCount() { return static_cast<int>(State().pointers.size()); }

bool Input::IsPointerDown() {
  return std::ranges::any_of(State().pointers, [](const Pointer& pointer) { return !pointer.GetTouch().ended; });
}

Vec2 Input::PointerPosition() { return State().lastPosition; }

bool Input::TakeBackKey() {
  auto& deadlines = State().backKeyDeadlines;
  // The exchange marks this frame as used, so one frame takes one press at most; a second waiting
  // press is left for a later frame.
  if (deadlines.empty() || std::exchange(State().backKeyTakenFrame, Time::Frame()) == Time::Frame()) return false;
  deadlines.pop_front();
  return true;
}

Vec2 Input::Acceleration() {
  const auto framesLeft = State().shakeEndFrame - Time::Frame();
  if (framesLeft <= 0) return State().acceleration;
  // After `Shake` in frame 100 the end is frame 105: 101 and 102 add 4 and 103 and 104 subtract 4,
  // so a phone at rest reads 3, then -5.
  return State().acceleration + Vec2{0, framesLeft > kShakeFrames / 2 ? kShakeStrength : -kShakeStrength};
}

void Input::PointerDown(int id, Vec2 pixel) {
  State().queue.push_back({HostEvent::Kind::Down, id, Screen::ToWorld(pixel)});
}
void Input::PointerMove(int id, Vec2 pixel) {
  State().queue.push_back({HostEvent::Kind::Move, id, Screen::ToWorld(pixel)});
}
void Input::PointerUp(int id) { State().queue.push_back({HostEvent::Kind::Up, id, {}}); }

void Input::Wheel(Vec2 pixel, float notches) {
  State().queue.push_back({HostEvent::Kind::Wheel, 0, Screen::ToWorld(pixel), notches});
}

void Input::PressBackKey() { State().backKeyDeadlines.push_back(Time::Frame() + kBackKeyFrames); }
void Input::SetAcceleration(Vec2 acceleration) { State().acceleration = acceleration; }
void Input::Shake() { State().shakeEndFrame = Time::Frame() + 1 + kShakeFrames; }

void Input::Dispatch() {
  InputState& state = State();
  std::erase_if(state.backKeyDeadlines, [](std::int64_t deadline) { return deadline < Time::Frame(); });
  // Fingers lifted in the last frame go first, and `began` is cleared before the queue is read, so
  // that only presses from this pass carry it.
  std::erase_if(state.pointers, [](const Pointer& pointer) { return pointer.GetTouch().ended; });
  for (Pointer& pointer : state.pointers) pointer.BeginFrame();

  // For down, up, down, up of one finger in a single frame, the first pair is played and the loop
  // stops at the second down. That event and all behind it stay queued in order, those of other
  // fingers too.
  while (!state.queue.empty()) {
    const HostEvent event = state.queue.front();
    if (event.kind == HostEvent::Kind::Down) {
      // The host can miss a release, outside its window.
      if (Pointer* const held = FindHeld(event.id)) held->Cancel();
      // A second tap waits for the next frame, so that it meets whatever the first has opened.
      if (WasLiftedThisFrame(event.id)) break;
    }
    state.queue.pop_front();
    Apply(event);
  }
  // Moves were only noted so far; following once here merges several moves in a frame into one
  // drag event.
  for (Pointer& pointer : state.pointers) pointer.Follow();
}

void Input::ReleaseAll() {
  for (Pointer& pointer : State().pointers) pointer.Cancel();
}

}  // namespace Korvane::Gushmore
