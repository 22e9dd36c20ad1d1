/*
 * Checks the order in which a broadcast reaches its listeners, what subscribing in the middle of
 * one does, and how payload values are read back.
 */
#include <gtest/gtest.h>

#include "core/messaging/messenger.h"
#include "core/wallet/counter_type.h"

namespace Korvane::Gushmore {
namespace {

using enum MessengerKeys;

struct Listener : Tracked {
  void Plain() { heard += "plain "; }
  void Payload(const Bundle& bundle) { heard += std::to_string(bundle.Get<int>(AMOUNT)) + " "; }

  std::string heard;
};

// Payload subscribes first, yet Plain is heard first. Plain is added twice and removed once, so
// one call remains per broadcast. A broadcast without a bundle still reaches Payload, where the
// absent AMOUNT reads as 0.
TEST(MessengerTest, PlainListenersComeFirstAndRemovalTakesOneSubscription) {
  Listener listener;
  Messenger::AddListener(COMBO, &listener, &Listener::Payload);
  Messenger::AddListener(COMBO, &listener, &Listener::Plain);
  Messenger::AddListener(COMBO, &listener, &Listener::Plain);
  Messenger::RemoveListener(COMBO, &listener, &Listener::Plain);
  Messenger::Broadcast(COMBO, Bundle().Set(AMOUNT, 7));
  Messenger::Broadcast(COMBO);
  Messenger::RemoveListeners(&listener);
  Messenger::Broadcast(COMBO);
  EXPECT_EQ(listener.heard, "plain 7 plain 0 ");
}

// The outer listener takes no payload, so it runs in the plain round. A plain one added there is
// too late for this broadcast, but the payload round is still to come and includes the new one.
TEST(MessengerTest, OnlyAPayloadListenerAddedDuringABroadcastHearsIt) {
  Listener listener;
  Messenger::AddListener(COMBO, &listener, [&listener] {
    Messenger::AddListener(COMBO, &listener, &Listener::Plain);
    Messenger::AddListener(COMBO, &listener, &Listener::Payload);
  });
  Messenger::Broadcast(COMBO, Bundle().Set(AMOUNT, 1));
  EXPECT_EQ(listener.heard, "1 ");
}

// Setting a key again replaces its value. An int may be read as a wider integer, but reading it as
// a double throws instead of converting.
TEST(MessengerTest, APayloadValueIsReadAsItsOwnKind) {
  const Bundle bundle = Bundle().Set(AMOUNT, 1).Set(AMOUNT, 2).Set(TYPE, CounterType::MONEY).Set(TASK_NAME, "dig");
  EXPECT_EQ(bundle.Get<std::int64_t>(AMOUNT), 2);
  EXPECT_EQ(bundle.Get<CounterType>(TYPE), CounterType::MONEY);
  EXPECT_EQ(bundle.Get<std::string>(TASK_NAME), "dig");
  EXPECT_THROW(bundle.Get<double>(AMOUNT), std::logic_error);
}

}  // namespace
}  // namespace Korvane::Gushmore
