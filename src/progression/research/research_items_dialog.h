#pragma once

#include <vector>

#include "progression/research/research.h"
#include "ui/dialogs/dialog.h"
#include "ui/lists/list_adapter.h"

namespace Korvane::Gushmore {

class RecycleListView;

/// The laboratory's list of drawings, where researches are paid for and started.
class ResearchItemsDialog final : public Dialog, public ITypedListAdapter {
 public:
  void Declare(Fields& fields) override;
  /// Completed researches first, then running ones, then the rest.
  void SortResearches();
  void OnStartResearchClicked(Research research);

  int GetItemsCount() const override { return static_cast<int>(_researches.size()); }
  void SetupView(int position, int type, const Ref<Object>& row) override;

 private:
  void Start() override;
  void PayInChips(const Research& research);
  void PayInDiamonds(const Research& research);
  void StartResearch(const Research& research);

  Ref<RecycleListView> _listView;
  std::vector<Research> _researches;
};

}  // namespace Korvane::Gushmore
