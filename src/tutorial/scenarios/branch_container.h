#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "tutorial/model/tutor.h"

namespace Korvane::Gushmore {

class TutorialPresenter;

/// One scenario: the steps of a branch, in the order in which they are played.
class IBranchContainer {
 public:
  virtual ~IBranchContainer() = default;

  TUTOR_BRANCH Branch() const { return _branch; }
  const std::vector<std::unique_ptr<Tutor>>& Steps() const { return _steps; }
  /// Empty for a step of another branch.
  Ref<Tutor> TryGetTutor(TUTOR_NAME_ID id) const;

 protected:
  IBranchContainer(TUTOR_BRANCH branch, TUTOR_SUBBRANCH subbranch) : _branch(branch), _subbranch(subbranch) {}

  /// Appends a step that one trigger completes, or any of a list of them.
  template <class Trigger>
  Tutor& Add(TUTOR_NAME_ID id, Trigger trigger) {
    return *_steps.emplace_back(std::make_unique<Tutor>(_branch, _subbranch, id, std::move(trigger)));
  }

 private:
  TUTOR_BRANCH _branch;
  TUTOR_SUBBRANCH _subbranch;
  std::vector<std::unique_ptr<Tutor>> _steps;
};

}  // namespace Korvane::Gushmore
