#pragma once

#include <cstdint>
#include <random>

#include "platform/analytics/event_journal.h"
#include "platform/publisher/publisher.h"

namespace Korvane::Gushmore {

/// Publisher services that stay on the player's computer, and so need no keys.
class LocalPublisher final : public PublisherServices {
 public:
  LocalPublisher(EventJournal& journal, std::uint64_t seed) : _journal(journal), _random(seed) {}

  void Start(const PublisherOptions& /*options*/) override { _started = true; }
  std::string GenerateUserId() override;
  void SetUserId(std::string_view id) override { _userId = id; }
  void TrackEvent(std::string_view name, const AnalyticsParameters& parameters) override;

  const std::string& UserId() const { return _userId; }

 private:
  EventJournal& _journal;
  std::mt19937_64 _random;
  std::string _userId;
  bool _started = false;
};

}  // namespace Korvane::Gushmore
