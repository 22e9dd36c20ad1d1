#pragma once

#include <cstdint>
#include <vector>

#include "core/grants/prize_type.h"
#include "engine/base/ref.h"
#include "progression/tasks/task_product_type.h"
#include "progression/tasks/task_type.h"

namespace Korvane::Gushmore {

/// One reward of a task level.
struct TaskReward {
  std::int64_t rewardAmount;
  PrizeType prizeType;
};

/// One level of a task. It is fixed once built: whatever changes is read from the save on every call.
///
/// Messages carry it as a `Ref<const Task>`.
class Task : public Tracked {
 public:
  TaskType Type() const { return _type; }
  TaskProductType ProductType() const { return _productType; }
  /// Counted from 1.
  int Level() const { return _level; }
  const std::vector<TaskReward>& TaskRewards() const { return _rewards; }
  const std::vector<TaskReward>& TaskVipRewards() const { return _vipRewards; }

  /// True until the level is completed.
  bool IsActive() const;
  void SetActive(bool isActive) const;
  bool IsRewardTaken() const;
  void ResetProgress() const;

  /// 1 at the target; not clamped.
  virtual float GetProgress() const = 0;
  virtual bool IsReachedBy(std::int64_t progress) const = 0;

 private:
  template <class T, class Builder>
  friend class TaskBuilder;
  friend class CollectingTaskBuilder;
  friend class TaskQueue;

  TaskType _type = TaskType::NONE;
  TaskProductType _productType = TaskProductType::NONE;
  int _level = 1;
  std::vector<TaskReward> _rewards;
  std::vector<TaskReward> _vipRewards;
};

/// A task that one event completes.
class OneActionTask final : public Task {
 public:
  float GetProgress() const override { return IsActive() ? 0.0F : 1.0F; }
  bool IsReachedBy(std::int64_t progress) const override { return progress >= 1; }
};

/// A task whose progress must reach a target.
class CollectingTask final : public Task {
 public:
  std::int64_t FinishCount() const { return _finishCount; }

  float GetProgress() const override;
  bool IsReachedBy(std::int64_t progress) const override { return progress >= _finishCount; }

 private:
  friend class CollectingTaskBuilder;

  std::int64_t _finishCount = 1;
};

}  // namespace Korvane::Gushmore
