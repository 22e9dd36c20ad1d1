/*
 * Fills in a task that outsiders cannot modify, using the builders' friendship with it. The base
 * class is given the concrete builder as a parameter, so shared and specific setters can be
 * chained in any order.
 */
#pragma once

#include <cstdint>
#include <memory>

#include "progression/tasks/task.h"

namespace Korvane::Gushmore {

/// Builds one task in a chain of calls that ends with `Build`.
template <class T, class Builder>
class TaskBuilder {
 public:
  Builder& SetProductType(TaskProductType productType) {
    _task->_productType = productType;
    return Self();
  }

  Builder& AddReward(const TaskReward& reward) {
    _task->_rewards.push_back(reward);
    return Self();
  }

  Builder& AddVipReward(const TaskReward& reward) {
    _task->_vipRewards.push_back(reward);
    return Self();
  }

  // Hands the draft over and leaves the builder empty. A setter called afterwards would
  // dereference null, so each builder makes one task.
  std::unique_ptr<Task> Build() { return std::move(_task); }

 protected:
  T& Draft() { return *_task; }

 private:
  // Valid because each builder passes itself as `Builder`. Returning the base here would end the
  // chain for `SetLevel`.
  Builder& Self() { return static_cast<Builder&>(*this); }

  std::unique_ptr<T> _task = std::make_unique<T>();
};

/// Builds a `OneActionTask`, which is always level 1.
class OneActionTaskBuilder final : public TaskBuilder<OneActionTask, OneActionTaskBuilder> {};

/// Builds a `CollectingTask`.
class CollectingTaskBuilder final : public TaskBuilder<CollectingTask, CollectingTaskBuilder> {
 public:
  CollectingTaskBuilder& SetLevel(int level) {
    Draft()._level = level;
    return *this;
  }

  CollectingTaskBuilder& SetFinishCount(std::int64_t finishCount) {
    Draft()._finishCount = finishCount;
    return *this;
  }
};

}  // namespace Korvane::Gushmore
