#pragma once

#include "ui/choosers/choose_count_view.h"
#include "ui/dialogs/dialog.h"

namespace Korvane::Gushmore {

/// Asks for an amount through the `ChooseCountView` on its object, and takes one answer.
class ChooseCountDialog : public Dialog {
 public:
  /// Takes the rate and the count.
  using ApplyHandler = Callback<float, std::int64_t>;

  void Declare(Fields& fields) override;
  void Show(const ObjectRef& parent, const std::string& className) override;
  void Hide() override;

  ChooseCountDialog& Setup(float rate, std::int64_t minCount, std::int64_t maxCount,
                           ChooseCountView::ResultValueCalculator calculator = nullptr);
  ChooseCountDialog& SetApplyHandler(ApplyHandler onApply);
  Ref<ChooseCountView> CountView() const { return Get<ChooseCountView>(); }

 protected:
  void Awake() override;
  void Start() override;
  virtual void OnCountChanged(float /*rate*/, std::int64_t /*count*/) {}

 private:
  void Accept();

  Ref<Button> _acceptButton;
  Ref<Button> _cancelButton;
  ApplyHandler _onApply;
  bool _active = false;
};

}  // namespace Korvane::Gushmore
