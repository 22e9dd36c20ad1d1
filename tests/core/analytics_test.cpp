/*
 * Checks when analytics events go out and with which parameters. The fixture is itself the sink:
 * it holds back the answer to the dependency check until the test gives it, and writes what
 * arrives as lines of text.
 */
#include <gmock/gmock.h>

#include "core/analytics/amplitude_event_sender.h"
#include "core/sessions/session_utils.h"
#include "platform/platform.h"
#include "support/rules_test.h"

namespace Korvane::Gushmore {
namespace {

class AnalyticsSenderTest : public RulesTest, public AnalyticsSink {
 protected:
  void CheckDependencies(std::function<void(bool, const std::string&)> done) override { answer = std::move(done); }
  void SetCollectionEnabled(bool) override {}
  void LogEvent(std::string_view name, const AnalyticsParameters& parameters) override {
    std::string& line = events.emplace_back(name);
    // Values must arrive as strings; std::get throws on any other type, which fails the test.
    for (const auto& [key, value] : parameters) line += Concat(" ", key, "=", std::get<std::string>(value));
  }

  std::function<void(bool, const std::string&)> answer;
  std::vector<std::string> events;
  // Declared last, so it is destroyed before the members the sink writes to.
  Platform::Installation platform{{.analytics = this}};
};

TEST_F(AnalyticsSenderTest, EventsWaitForReadinessAndTutorialStepsAreSentOnce) {
  AmplitudeEventSender& sender = Context::Analytics();
  SessionUtils::AppendSessionsCount();
  sender.Init();
  sender.SendEvent(AmplitudeEventsKeys::tutor_pump_start);
  EXPECT_TRUE(events.empty());

  answer(true, "available");
  sender.SendEvent(AmplitudeEventsKeys::tutor_pump_start);
  sender.SendEvent(AmplitudeEventsKeys::tutor_pump_start);
  // The caller's session_count of 99 is dropped in favour of the sender's own 1, and the common
  // parameters come first.
  sender.SendEvent(AmplitudeEventsKeys::oil_sell, {{AmplitudeParameter::type, CounterType::OIL},
                                                   {AmplitudeParameter::session_count, 99},
                                                   {AmplitudeParameter::volume, 2.5}});
  EXPECT_THAT(events, testing::ElementsAre("tutor_pump_start session_count=1 day_count=0",
                                           "oil_sell session_count=1 day_count=0 type=OIL volume=2.5"));
}

}  // namespace
}  // namespace Korvane::Gushmore
