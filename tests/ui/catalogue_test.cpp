#include "support/game_test.h"
#include "ui/dialogs/oil_dialogs_container.h"

namespace Korvane::Gushmore {
namespace {

class CatalogueTest : public GameTest {};

TEST_F(CatalogueTest, TheOperationsThatNoScreenCallsOpenTheirDialogsToo) {
  Play("late");
  The<OilDialogsContainer>().ShowTasksDialog();
  Wait(0.3);
  EXPECT_TRUE(HasDialog("TasksListDialog"));
  Tap("close");
  Wait(0.3);

  The<OilDialogsContainer>().ShowIslandRentDialog();
  Wait(0.3);
  EXPECT_TRUE(CanTap("accept_rent"));
}

}  // namespace
}  // namespace Korvane::Gushmore
