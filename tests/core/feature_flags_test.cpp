/*
 * Checks how extension flags are announced and stored, and that they are already up to date when
 * listeners hear that the save was replaced.
 */
#include "support/rules_test.h"

namespace Korvane::Gushmore {
namespace {

using FeatureFlagsTest = RulesTest;

// Three settings raise the event three times, but the repeated opening changes nothing and so
// sends no message. That leaves two: the opening, then the closing with STATE false. A closed
// extension is stored as -1.
TEST_F(FeatureFlagsTest, OnlyAChangeIsBroadcastButEverySettingIsRaised) {
  const auto& changes = Record(MessengerKeys::GAME_EXTENSIONS_CHANGED);
  int raised = 0;
  Context::Features().GameExtensionStateChange.Add(this, [&raised] { ++raised; });
  Open(GameExtensionType::EXTENSION_MAP);
  Open(GameExtensionType::EXTENSION_MAP);
  Context::Features().SetStateForGameExtension(GameExtensionType::EXTENSION_MAP, GameExtensionState::NONE);

  EXPECT_EQ(raised, 3);
  ASSERT_EQ(changes.size(), 2U);
  EXPECT_FALSE(changes[1].Get<bool>(MessengerKeys::STATE));
  EXPECT_EQ(Store().GetLong("GameExtensionUtils.GAME_EXTENSION_STATE_KEY_EXTENSION_MAP"), -1);
}

TEST_F(FeatureFlagsTest, CachesThatRefreshAfterALoadSeeTheNewFlags) {
  Open(GameExtensionType::EXTENSION_BANK);
  const SaveData saved = Store().GetData();
  Context::ReplaceSave({});
  Open(GameExtensionType::EXTENSION_MAP);

  // Starts as false, so the test also fails if the handler never runs. The flags are read inside
  // the handler, since a cache refreshing there would keep whatever it saw.
  bool sawNewFlags = false;
  Context::OnSaveReplaced().Add(this, [&sawNewFlags] {
    sawNewFlags = Context::Features().IsAvailable(GameExtensionType::EXTENSION_BANK) &&
                  !Context::Features().IsAvailable(GameExtensionType::EXTENSION_MAP);
  });
  Context::ReplaceSave(saved);
  EXPECT_TRUE(sawNewFlags);
}

}  // namespace
}  // namespace Korvane::Gushmore
