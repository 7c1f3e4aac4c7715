#include <gtest/gtest.h>

#include "platform/core/Log.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    // Tests read the log through LogCapture; the rest stays quiet.
    engine::Log::SetMinLevel(engine::LogLevel::Error);
    return RUN_ALL_TESTS();
}
