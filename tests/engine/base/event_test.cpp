/*
 * Tests how an event keeps its listeners, removes one by object and method, and calls them while a
 * listener changes the list.
 */
#include "engine/base/event.h"

#include <gtest/gtest.h>

namespace Korvane::Gushmore {
namespace {

struct Adder final : Tracked {
  void Add(int amount) { total += amount; }
  void Count() { ++total; }
  int total = 0;
};

TEST(Event, RemovesOneListenerByObjectAndMethod) {
  Adder adder;
  Event<int> event;
  event.Add(&adder, &Adder::Add);
  event.Add(&adder, &Adder::Add);
  event.Add(&adder, &Adder::Count);
  // One of the two equal entries goes: Add gives 10 and Count gives 1, hence 11.
  event.Remove(&adder, &Adder::Add);
  event.Invoke(10);
  EXPECT_EQ(adder.total, 11);
}

TEST(Event, CallsASnapshotButNeverAFreedOwner) {
  Adder kept;
  auto freed = std::make_unique<Adder>();
  const Ref<Adder> handle = freed.get();
  Event<int> event;
  // The first listener empties the list and frees an owner in mid-call. Add still runs from the
  // snapshot and gives 3, while the freed owner's listener is skipped. The second Invoke finds no
  // listeners, so the total stays 3.
  event.Add(&kept, [&] {
    event.Clear();
    freed.reset();
  });
  event.Add(handle, [] { FAIL(); });
  event.Add(&kept, &Adder::Add);
  event.Invoke(3);
  event.Invoke(3);
  EXPECT_EQ(kept.total, 3);
  EXPECT_FALSE(handle);
  EXPECT_THROW(handle->Count(), std::logic_error);
}

}  // namespace
}  // namespace Korvane::Gushmore
