#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "platform/core/Log.h"
#include "platform/math/Random.h"
#include "platform/services/Application.h"

namespace {

// Every test starts from one random state, whichever tests ran before it in the process; a link a test
// presses is logged, never handed to the desktop's opener.
class FreshRandomState : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override {
        engine::Random::InitState(0);
        engine::Application::SetOpensLinks(false);
    }
};

}  // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new FreshRandomState);
    // Tests read the log through LogCapture; the rest stays quiet.
    engine::Log::SetMinLevel(engine::LogLevel::Error);
    // Saved state goes to a folder of this run, never to the player's own data folder.
    std::string dir = (std::filesystem::temp_directory_path() / "pq-test-XXXXXX").string();
    if (!mkdtemp(dir.data())) return 1;
    setenv("XDG_DATA_HOME", dir.c_str(), 1);
    const int result = RUN_ALL_TESTS();
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
    return result;
}
