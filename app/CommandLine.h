#pragma once
#include <optional>

#include "app/Options.h"

// Reads the command line into options. Nothing when the run should go on; otherwise the exit code (0 after
// --help, 2 after a message about a bad option).
std::optional<int> ParseCommandLine(int argc, char** argv, AppOptions& options);
