#include <filesystem>
#include <map>
#include <string>

#include "core/boot/context.h"
#include "core/cloud/saving_helper.h"
#include "core/reset/progress_reset_utils.h"
#include "core/wallet/counter_manager.h"
#include "engine/base/format.h"
#include "support/game_test.h"

namespace Korvane::Gushmore {
namespace {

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
    Wait(3.5);
    Values values;
    for (const SaveRecord& row : Context::DataHelper().GetData()) {
      values[row.prefName] = std::visit([](const auto& value) { return Concat(value); }, row.value);
    }
    return values;
  }
};

TEST_F(CloudLoadTest, Explore) {
  for (const auto& [loaded, running] : {std::pair{"early", "late"}, {"late", "early"}, {"mid", "late"}}) {
    SaveData rows;
    UseFolder(Concat("cold_", loaded));
    Play(loaded, "home", [&rows] { rows = Context::DataHelper().GetData(); });
    Values cold = ValuesAfterAWhile();
    UseFolder(Concat("warm_", loaded));
    Play(running, "home");
    Wait(6);
    Context::SavingHelper().RestartWith(rows);
    UntilScene("loading");
    UntilScene("home");
    Values warm = ValuesAfterAWhile();
    for (auto& [k, v] : warm) cold[k];
    for (auto& [k, v] : cold)
      if (warm[k] != v) printf("DIFF %s %s cold=%s warm=%s\n", loaded, k.c_str(), v.c_str(), warm[k].c_str());
  }
}

}  // namespace
}  // namespace Korvane::Gushmore
