#include <filesystem>
#include <map>
#include <string>

#include "core/boot/context.h"
#include "core/cloud/saving_helper.h"
#include "engine/base/format.h"
#include "extraction/background_game_context.h"
#include "extraction/passive/passive_extraction_controller.h"
#include "support/game_test.h"

namespace Korvane::Gushmore {
namespace {

constexpr double kAWhile = 3.5;

bool DependsOnTheLaunch(const std::string& key) {
  return key == "PLAYER_ID" || key.starts_with("SessionUtils.") ||
         key.starts_with("ContainerUtils.CONTAINER_START_TIME_") ||
         key.starts_with("ResearchUtils.RESEARCH_MESSAGE_SHOWN");
}

/// Whatever a running game keeps in memory must not tell it apart from one that was launched on the same rows.
class CloudLoadTest : public GameTest {
 protected:
  using Values = std::map<std::string, std::string>;

  void UseFolder(const std::string& name) {
    options = {};
    options.launch.dataFolder = folder / name;
    std::filesystem::create_directory(folder / name);
  }

  Values ValuesAfterAWhile() {
    Wait(kAWhile);
    return ValuesNow();
  }

  static Values ValuesNow() {
    Values values;
    for (const SaveRecord& row : Context::DataHelper().GetData()) {
      if (DependsOnTheLaunch(row.prefName)) continue;
      values[row.prefName] = std::visit([](const auto& value) { return Concat(value); }, row.value);
    }
    return values;
  }
};

TEST_F(CloudLoadTest, NothingOfTheOldSaveOutlivesALoad) {
  for (const auto& [loaded, running] : {std::pair{"early", "late"}, {"late", "early"}}) {
    SaveData rows;
    UseFolder(Concat("cold_", loaded));
    Play(loaded, "home", [&rows] { rows = Context::DataHelper().GetData(); });
    Wait(kAWhile);
    // A load starts the passive credits again, and they take up their wait where it stopped, paying a second at once.
    BackgroundGameContext::PassiveExtractionController()->Reinitialize();
    const Values cold = ValuesNow();

    UseFolder(Concat("warm_", loaded));
    Play(running, "home");
    Wait(6);
    Context::SavingHelper().RestartWith(rows);
    UntilScene("loading");
    UntilScene("home");
    EXPECT_EQ(ValuesAfterAWhile(), cold) << loaded;
  }
}

}  // namespace
}  // namespace Korvane::Gushmore
