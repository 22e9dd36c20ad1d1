#include <gtest/gtest.h>

#include "engine/base/log.h"
#include "engine/base/statics.h"

namespace Korvane::Gushmore {
namespace {

/// Fails a test that leaves a logged error behind, and gives the next one a clean slate.
class CleanSlate final : public testing::EmptyTestEventListener {
  void OnTestEnd(const testing::TestInfo&) override {
    Statics::Reset();
    for (const std::string& error : Log::TakeErrors()) ADD_FAILURE() << "unexpected error: " << error;
  }
};

}  // namespace
}  // namespace Korvane::Gushmore

int main(int argc, char** argv) {
  using namespace Korvane::Gushmore;
  testing::InitGoogleTest(&argc, argv);
  Log::SetLevel(Log::Level::Error);
  testing::UnitTest::GetInstance()->listeners().Append(new CleanSlate);
  return RUN_ALL_TESTS();
}
