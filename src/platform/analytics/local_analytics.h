/*
 * Sends events to a journal file while collection is switched on, and answers the dependency check
 * by posting the reply to the frame queue instead of calling back directly.
 */
#pragma once

#include "platform/analytics/analytics.h"
#include "platform/analytics/event_journal.h"
#include "platform/frame_queue.h"

namespace Korvane::Gushmore {

/// Analytics that stay on the player's computer.
class LocalAnalytics final : public AnalyticsSink {
 public:
  LocalAnalytics(EventJournal& journal, FrameQueue& queue) : _journal(journal), _queue(queue) {}

  void CheckDependencies(std::function<void(bool, const std::string&)> done) override {
    _queue.Post([done = std::move(done)] { done(true, "available"); });
  }

  void SetCollectionEnabled(bool enabled) override { _enabled = enabled; }

  void LogEvent(std::string_view name, const AnalyticsParameters& parameters) override {
    if (_enabled) _journal.Append("analytics", name, parameters);
  }

 private:
  // Both are held by reference, so the journal and the queue must outlive this object.
  EventJournal& _journal;
  FrameQueue& _queue;
  bool _enabled = false;
};

}  // namespace Korvane::Gushmore
